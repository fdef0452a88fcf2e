/*
 * Builds one table of chords and searches it by exact match of key, Ctrl and Shift, so a chord
 * that types the same with or without Shift needs two rows.
 */
#include "KeyChords.h"

#include <algorithm>

namespace {

std::vector<TChordCharacter> Build() {
    std::vector<TChordCharacter> rows;
    // Ctrl+C, for example, gives 'C' - 'A' + 1 = 3 in both of its rows.
    for (char32_t letter = U'A'; letter <= U'Z'; ++letter)
        for (bool shift : {false, true}) rows.push_back({{letter, true, shift}, letter - U'A' + 1});
    const TChordCharacter others[] = {
        {{U'[', true, false}, 27},          {{U'\\', true, false}, 28},        {{U']', true, false}, 29},
        {{U'6', true, true}, 30},           {{U'-', true, true}, 31},          {{U'2', true, true}, 0},
        {{KeyBackspace, true, false}, 127}, {{KeyReturn, true, false}, 10},    {{KeySpace, true, false}, U' '},
        {{KeyEscape, true, false}, 27},     {{KeyBackspace, false, false}, 8}, {{KeyBackspace, false, true}, 8},
        {{KeyReturn, false, false}, 13},    {{KeyReturn, false, true}, 13},    {{KeyEscape, false, false}, 27},
        {{KeyEscape, false, true}, 27},
    };
    rows.insert(rows.end(), std::begin(others), std::end(others));
    return rows;
}

}  // namespace

const std::vector<TChordCharacter>& ChordCharacters() {
    // Built on the first call and kept afterwards, so the returned reference stays valid.
    static const std::vector<TChordCharacter> rows = Build();
    return rows;
}

std::optional<TChar> ChordCharacter(const TKeyChord& chord) {
    const auto& rows = ChordCharacters();
    auto it = std::find_if(rows.begin(), rows.end(), [&](const TChordCharacter& r) { return r.Chord == chord; });
    // An empty result is distinct from a typed 0, which Ctrl+Shift+2 yields.
    if (it == rows.end()) return std::nullopt;
    return it->Typed;
}
