// Text at the Win32 boundary: the program holds UTF-8, Windows takes and gives UTF-16.
#pragma once

#include <string>
#include <string_view>

std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

// The halves of a UTF-16 surrogate pair, and the code point a pair stands for.
inline bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
inline bool IsLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
inline char32_t CodePointOf(wchar_t high, wchar_t low) {
    return 0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
}

// UTF-16 of one code point: one unit, or a surrogate pair.
std::wstring CodePointToUtf16(char32_t code);
// The code points of UTF-16 text; a lone surrogate is dropped.
std::u32string CodePoints(std::wstring_view text);
