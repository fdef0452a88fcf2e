/*
 * Finds each line by guess and check: candidate pieces are tried from the longest down, and the
 * first that shows confirms is kept. The next line then starts where that piece ended.
 */
#include "TextLines.h"

#include <algorithm>

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx, so a cut before one would split a character.
// The text's end also counts as a boundary.
bool StartsCharacter(const std::string& text, std::size_t at) {
    return at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
}

}  // namespace

std::vector<std::string> ReadLines(const std::string& text, int lines, std::size_t longestLine,
                                   const TLineShows& shows) {
    std::vector<std::string> read;
    std::size_t at = 0;
    for (int line = 0; line < lines; ++line) {
        while (at < text.size() && text[at] == ' ') ++at;
        std::size_t end = 0;
        // Whole words first; else the line holds part of one word longer than a line.
        for (int wholeWords = 1; wholeWords >= 0 && !end; --wholeWords) {
            // When no space follows, find returns npos, the largest size_t, and min falls back to
            // the other two bounds.
            const std::size_t last =
                std::min({text.size(), at + longestLine, wholeWords ? text.size() : text.find(' ', at)});
            for (std::size_t e = last; e > at && !end; --e) {
                const bool boundary = wholeWords ? e == text.size() || text[e] == ' ' : StartsCharacter(text, e);
                if (!boundary) continue;
                std::string piece = text.substr(at, e - at);
                piece.erase(piece.find_last_not_of(' ') + 1);
                if (!piece.empty() && shows(line, piece)) end = e;
            }
        }
        if (!end) break;
        read.push_back(text.substr(at, end - at));
        at = end;
    }
    return read;
}
