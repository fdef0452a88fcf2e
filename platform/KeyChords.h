// The characters a Windows edit field receives for the keys that type a control character or a
// named key's character, so that every backend hands the character filter the same codes for the
// same keys. A backend passes which key was pressed with which modifiers.
#pragma once

#include <optional>
#include <vector>

#include "Classes.h"

// A key by its cap on a US keyboard: 'A' to 'Z', '0' to '9', a punctuation key by its unshifted
// character ('[', '\\', ']', '-', ...), and the named keys below by their own character.
inline constexpr char32_t KeyBackspace = U'\b';
inline constexpr char32_t KeyReturn = U'\r';  // also the keypad's Enter
inline constexpr char32_t KeyEscape = U'\x1b';
inline constexpr char32_t KeySpace = U' ';

// A press of Key with Ctrl and Shift held or not; Alt up (Ctrl with Alt is AltGr, which types the
// layout's own characters).
struct TKeyChord {
    char32_t Key = 0;
    bool Ctrl = false;
    bool Shift = false;
    bool operator==(const TKeyChord&) const = default;
};

struct TChordCharacter {
    TKeyChord Chord;
    TChar Typed;
};

// Every chord that types a control character or a named key's character, and what it types:
// Ctrl+letter its control code (1 to 26, with or without Shift), Ctrl+[ 27, Ctrl+\ 28, Ctrl+] 29,
// Ctrl+Shift+6 30, Ctrl+Shift+- 31, Ctrl+Shift+2 0, Ctrl+Backspace 127, Ctrl+Return 10,
// Ctrl+Space a space; Backspace 8, Return 13 and Escape 27 with or without Shift.
const std::vector<TChordCharacter>& ChordCharacters();

// What chord types, if it is in the table above. A Ctrl chord that is not types nothing; any
// other chord types its key's text as the layout gives it.
std::optional<TChar> ChordCharacter(const TKeyChord& chord);
