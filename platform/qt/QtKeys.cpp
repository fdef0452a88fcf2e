#include "QtKeys.h"

#include <QKeyEvent>

std::u32string TypedCharacters(const QKeyEvent& event) {
    const int key = event.key();
    const Qt::KeyboardModifiers mods = event.modifiers();
    // Alt+key is a menu accelerator on Windows, not a character (AltGr reports Ctrl+Alt and types).
    const bool alt = mods.testFlag(Qt::AltModifier);
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    if (ctrl && !alt) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return {static_cast<char32_t>(key - Qt::Key_A + 1)};
        if (key == Qt::Key_Backspace) return {U'\x7f'};
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return {U'\n'};
        return {};
    }
    switch (key) {
        case Qt::Key_Backspace: return {U'\b'};
        case Qt::Key_Return:
        case Qt::Key_Enter: return {U'\r'};
        case Qt::Key_Escape: return {U'\x1b'};
        default: break;
    }
    // Keys outside the character range (Delete, arrows, Home, ...) may still report a control
    // character as text on X11; they type nothing.
    if (key >= Qt::Key_Escape && key != Qt::Key_unknown) return {};
    if (alt && !ctrl) return {};
    std::u32string typed;
    for (char32_t c : event.text().toStdU32String())
        if (c >= 0x20 && c != 0x7F) typed += c;
    return typed;
}
