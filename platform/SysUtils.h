// Errors and the text/integer conversions the program's handlers use.
// No locale and no streams: the rules are fixed and the same on every platform.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// The base of every error the program raises; Message() is what the error display shows, kept
// whole even where the text holds a NUL character.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message), FMessage(message) {}
    const std::string& Message() const { return FMessage; }

private:
    std::string FMessage;
};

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
