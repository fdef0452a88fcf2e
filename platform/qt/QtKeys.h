// Which characters a key press types, counted the way a Windows edit field receives them, so the
// character filter sees the same codes on both platforms. It decides nothing about them.
#pragma once

#include <string>

class QKeyEvent;

// The characters the press types, in order. Ctrl+letter is that letter's control code (Ctrl+A 1,
// Ctrl+C 3, Ctrl+V 22, Ctrl+Z 26) whatever text the platform reports; Ctrl+Backspace is 127 and
// Ctrl+Return 10; Backspace is 8, Return and Enter 13, Escape 27; any other key gives its text.
// Empty for keys that type nothing (Delete, the arrows, Home, End, Insert, function keys, Alt and
// other Ctrl combinations): those act on the field directly.
std::u32string TypedCharacters(const QKeyEvent& event);
