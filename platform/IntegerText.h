// The conversions between text and integers the program's handlers use, and their error.
// No locale and no streams: the rules are fixed and the same on every platform.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Exception.h"

// A text that is not an integer, or not one that fits in 32 bits.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Converts optional leading spaces, an optional sign, then decimal digits, or hexadecimal digits
// after "$", "x" or "0x" (either case). Anything else, the empty text, trailing characters or a
// value outside the signed 32-bit range raises EConvertError "'<text>' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);

// The same conversion without the error: false when StrToInt would raise.
bool TryStrToInt(std::string_view text, std::int32_t& value) noexcept;

// Plain decimal, "-" for negative values, no grouping.
std::string IntToStr(std::int64_t value);

// The error StrToInt raises for text.
[[noreturn]] void RaiseConvertError(std::string_view text);
