// Reads a text's lines back from a picture of it, as a reader does: each line of the picture must
// show the next piece of the text, whole words only (or, of a word longer than a line, as much as
// fits), drawn alone and wholly inside the area. The picture is each backend's; it is asked, line
// by line, whether it shows a piece.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Whether the picture's line (0 the first) shows exactly piece, drawn alone, wholly inside.
using TLineShows = std::function<bool(int line, const std::string& piece)>;

// The pieces of text (UTF-8) that the first lines of a picture show, in order: each the longest
// that shows confirms, of at most longestLine bytes, starting where the last ended (the spaces it
// broke at skipped) and ending before a space or at the text's end, or anywhere in a word when
// no such piece is shown. Fewer than lines when a line shows no next piece.
std::vector<std::string> ReadLines(const std::string& text, int lines, std::size_t longestLine,
                                   const TLineShows& shows);
