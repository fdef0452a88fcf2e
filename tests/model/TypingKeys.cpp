/*
 * Turns characters and caret positions into key presses by fixed rules, keeping no state between
 * calls.
 */
#include "TypingKeys.h"

namespace model {

std::optional<KeyPress> KeyTyping(char32_t c) {
    // These come before the range test because 8 and 13 also lie in 1 to 26 and would otherwise
    // become Ctrl+H and Ctrl+M.
    switch (c) {
        case 8: return KeyPress{Key::Backspace};
        case 13: return KeyPress{Key::Return};
        case 27: return KeyPress{Key::Escape};
        case 127: return KeyPress{Key::Backspace, 0, true};
        default: break;
    }
    if (c >= 1 && c <= 26) return KeyPress{Key::Character, static_cast<char>('a' + c - 1), true};
    if (c >= 0x20 && c < 0x7F) return KeyPress{Key::Character, static_cast<char>(c)};
    return std::nullopt;
}

std::vector<KeyPress> CaretKeys(std::size_t length, int position) {
    const std::size_t before = position > 0 ? static_cast<std::size_t>(position) : 0;
    if (before >= length) return {KeyPress{Key::End}};
    std::vector<KeyPress> keys{KeyPress{Key::Home}};
    keys.insert(keys.end(), before, KeyPress{Key::Right});
    return keys;
}

}  // namespace model
