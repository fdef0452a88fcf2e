/*
 * Checks which control character a key chord types. A table of examples covers chords that type a
 * character and chords that type none, and a walk over the whole list from ChordCharacters then
 * checks that it agrees with the lookup and has no gaps or duplicates among the letters.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/KeyChords.h"
#include "support/RowTrace.h"

TEST(KeyChords, ControlCharactersAsAWindowsEditFieldReceivesThem) {
    struct Case {
        int line;
        // Key, then Ctrl, then Shift.
        TKeyChord chord;
        // Empty means that the chord yields no control character. That differs from 0, which
        // Ctrl+Shift+2 really types.
        std::optional<TChar> typed;
    };
    const Case cases[] = {
        {__LINE__, {U'A', true, false}, 1},
        {__LINE__, {U'C', true, false}, 3},
        {__LINE__, {U'V', true, false}, 22},
        {__LINE__, {U'Z', true, true}, 26},
        {__LINE__, {U'[', true, false}, 27},
        {__LINE__, {U'\\', true, false}, 28},
        {__LINE__, {U']', true, false}, 29},
        {__LINE__, {U'6', true, true}, 30},
        {__LINE__, {U'-', true, true}, 31},
        {__LINE__, {U'2', true, true}, 0},
        {__LINE__, {KeyBackspace, true, false}, 127},
        {__LINE__, {KeyReturn, true, false}, 10},
        {__LINE__, {KeySpace, true, false}, 32},
        {__LINE__, {KeyEscape, true, false}, 27},
        {__LINE__, {KeyBackspace, false, false}, 8},
        {__LINE__, {KeyBackspace, false, true}, 8},
        {__LINE__, {KeyReturn, false, true}, 13},
        {__LINE__, {KeyEscape, false, false}, 27},
        // Ctrl chords that type nothing.
        {__LINE__, {U'6', true, false}, std::nullopt},
        {__LINE__, {U'-', true, false}, std::nullopt},
        {__LINE__, {U'2', true, false}, std::nullopt},
        {__LINE__, {U'1', true, false}, std::nullopt},
        {__LINE__, {U'[', true, true}, std::nullopt},
        {__LINE__, {KeySpace, true, true}, std::nullopt},
        {__LINE__, {KeyReturn, true, true}, std::nullopt},
        {__LINE__, {KeyBackspace, true, true}, std::nullopt},
        // Keys that type their own text.
        {__LINE__, {U'A', false, false}, std::nullopt},
        {__LINE__, {U'6', false, true}, std::nullopt},
        {__LINE__, {KeySpace, false, false}, std::nullopt},
    };
    for (const Case& c : cases) {
        ROW_TRACE(c.line);
        EXPECT_EQ(ChordCharacter(c.chord), c.typed);
    }
}

TEST(KeyChords, EveryLetterWithCtrlAndEachChordOnce) {
    std::set<std::pair<char32_t, int>> chords;
    int letters = 0;
    for (const TChordCharacter& row : ChordCharacters()) {
        // Ctrl and Shift pack into a number from 0 to 3, so the same key with other modifiers
        // counts as another chord.
        EXPECT_TRUE(chords.insert({row.Chord.Key, row.Chord.Ctrl * 2 + row.Chord.Shift}).second)
            << "chord listed twice: key " << int(row.Chord.Key);
        EXPECT_EQ(ChordCharacter(row.Chord), row.Typed);
        if (row.Chord.Ctrl && row.Chord.Key >= U'A' && row.Chord.Key <= U'Z') {
            // Shift makes no difference to a letter: A gives 1, V gives 86 - 65 + 1 = 22 and Z
            // gives 26.
            EXPECT_EQ(row.Typed, row.Chord.Key - U'A' + 1);
            ++letters;
        }
    }
    // 26 letters, each with and without Shift. As no chord may occur twice, reaching 52 means that
    // none is left out.
    EXPECT_EQ(letters, 52);
}
