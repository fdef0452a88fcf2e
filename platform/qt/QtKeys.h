// Which characters a key press types, counted the way a Windows edit field receives them, so the
// character filter sees the same codes on every platform; whether they go in is the filter's
// answer.
#pragma once

#include <string>

class QKeyEvent;

// The characters the press types, in order. The chords of the portable chord table (ChordCharacters:
// Ctrl+letter its control code, Ctrl+[ 27 to Ctrl+Shift+- 31, Ctrl+Backspace 127, Backspace 8,
// Return and Enter 13, Escape 27, ...) type what the table says whatever text the platform
// reports; any other key gives its text. Empty for keys that type nothing (Delete, the arrows,
// Home, End, Insert, function keys, Alt and the other Ctrl combinations): those act on the field
// directly.
std::u32string TypedCharacters(const QKeyEvent& event);
