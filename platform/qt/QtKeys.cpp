#include "QtKeys.h"

#include <QKeyEvent>

#include "platform/KeyChords.h"

namespace {

// The key's cap on a US keyboard, as the chord table names keys: X11 reports a shifted
// punctuation key by its shifted character (Shift+6 as ^), a letter always by its capital.
char32_t CapOf(int key) {
    switch (key) {
        case Qt::Key_Backspace: return KeyBackspace;
        case Qt::Key_Return:
        case Qt::Key_Enter: return KeyReturn;
        case Qt::Key_Escape: return KeyEscape;
        default: break;
    }
    if (key < Qt::Key_Space || key > Qt::Key_AsciiTilde) return 0;
    static constexpr char32_t Shifted[] = U"!@#$%^&*()_+{}|:\"<>?~";
    static constexpr char32_t Unshifted[] = U"1234567890-=[]\\;',./`";
    for (std::size_t i = 0; Shifted[i]; ++i)
        if (Shifted[i] == static_cast<char32_t>(key)) return Unshifted[i];
    return static_cast<char32_t>(key);
}

}  // namespace

std::u32string TypedCharacters(const QKeyEvent& event) {
    const int key = event.key();
    const Qt::KeyboardModifiers mods = event.modifiers();
    // Alt+key is a menu accelerator on Windows, not a character (AltGr reports Ctrl+Alt and types).
    const bool alt = mods.testFlag(Qt::AltModifier);
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    const TKeyChord chord{CapOf(key), ctrl && !alt, mods.testFlag(Qt::ShiftModifier)};
    if (const std::optional<TChar> typed = ChordCharacter(chord)) return {*typed};
    if (chord.Ctrl) return {};
    // Keys outside the character range (Delete, arrows, Home, ...) may still report a control
    // character as text on X11; they type nothing.
    if (key >= Qt::Key_Escape && key != Qt::Key_unknown) return {};
    if (alt && !ctrl) return {};
    std::u32string typed;
    for (char32_t c : event.text().toStdU32String())
        if (c >= 0x20 && c != 0x7F) typed += c;
    return typed;
}
