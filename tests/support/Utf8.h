// UTF-8 to code points and back, for tests that edit texts character by character.
#pragma once

#include <string>

namespace utf8 {
std::u32string Decode(const std::string& text);
std::string Encode(const std::u32string& text);
void Append(std::string& out, char32_t c);
}  // namespace utf8
