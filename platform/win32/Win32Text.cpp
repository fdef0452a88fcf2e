/*
 * Converts UTF-8 and UTF-16 with pairs of Win32 calls, the first measuring and the second filling
 * a string of that length, and handles surrogate pairs by arithmetic.
 */
#include "Win32Text.h"

#include <windows.h>

std::wstring Widen(std::string_view text) {
    // The API treats a length of zero as an error, so empty text returns early.
    if (text.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
    return out;
}

std::string Narrow(std::wstring_view text) {
    if (text.empty()) return {};
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

std::wstring CodePointToUtf16(char32_t code) {
    if (code < 0x10000) return std::wstring(1, static_cast<wchar_t>(code));
    code -= 0x10000;
    // U+1F600 leaves 0xF600, whose upper bits 0x3D and lower ten bits 0x200 give D83D DE00.
    return {static_cast<wchar_t>(0xD800 + (code >> 10)), static_cast<wchar_t>(0xDC00 + (code & 0x3FF))};
}

std::u32string CodePoints(std::wstring_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            out.push_back(CodePointOf(unit, text[i + 1]));
            // Steps over the low half, already used by the pair.
            ++i;
        } else if (!IsHighSurrogate(unit) && !IsLowSurrogate(unit)) {
            out.push_back(unit);
        }
    }
    return out;
}
