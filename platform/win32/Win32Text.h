// Text at the Win32 boundary: the program holds UTF-8, Windows takes and gives UTF-16.
#pragma once

#include <string>
#include <string_view>

std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

// UTF-16 of one code point: one unit, or a surrogate pair.
std::wstring CodePointToUtf16(char32_t code);
// The code points of UTF-16 text; a lone surrogate is dropped.
std::u32string CodePoints(std::wstring_view text);
