// The keys a person presses at a real window for the model's typing actions, on a plain US
// keyboard: the key that types a character, and the keys that put the caret where an action types
// or deletes. Every player of a real window takes its keys from here and only says them in its
// toolkit's words; what the window then shows is the model's to say.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace model {

enum class Key { Character, Backspace, Return, Escape, Delete, Home, End, Right };

struct KeyPress {
    Key Named = Key::Character;
    char Character = 0;  // Key::Character: the printable ASCII character the key types ('a', 'Z', '5', '-')
    bool Ctrl = false;
};

// The key that types character: Backspace 8, Return 13, Escape 27, Ctrl+Backspace 127, Ctrl and the
// letter for the other control characters 1 to 26, and the character's own key for printable
// ASCII. Nothing for what no key of a plain keyboard types (an input method's or a compose
// sequence's business).
std::optional<KeyPress> KeyTyping(char32_t character);

// The keys that move the caret to position (in characters) in a text of length characters: End
// for a position at or past the end, else Home and one Right for each character before it.
std::vector<KeyPress> CaretKeys(std::size_t length, int position);

}  // namespace model
