/*
 * Converts between text and integers by hand. TryStrToInt does the parsing and StrToInt wraps it,
 * turning a false into the exception RaiseConvertError builds, so both accept the same texts.
 */
#include "IntegerText.h"

namespace {

int DigitValue(char c, bool hex) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (hex && c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool TryStrToInt(std::string_view text, std::int32_t& value) noexcept {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    // The index moves past the character only when it is a sign, and only '-' makes the value
    // negative.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    bool hex = false;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    // Catches empty text, spaces alone, a lone sign and a bare prefix such as "0x", which would
    // otherwise convert to 0.
    if (i == text.size()) return false;
    const int base = hex ? 16 : 10;
    // Accumulate the magnitude; 2^31 itself is allowed only for a negative value.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], hex);
        if (digit < 0) return false;
        magnitude = magnitude * base + digit;
        // Testing after each digit keeps magnitude within 2^31 before the next multiplication, so
        // 64 bits suffice however long the text. "$80000000" stops here, while "-$80000000"
        // passes.
        if (magnitude > limit) return false;
    }
    value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return true;
}

std::int32_t StrToInt(std::string_view text) {
    std::int32_t value = 0;
    if (!TryStrToInt(text, value)) RaiseConvertError(text);
    return value;
}

void RaiseConvertError(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 32);
    message += '\'';
    message += text;
    message += "' is not a valid integer value";
    throw EConvertError(message);
}

std::string IntToStr(std::int64_t value) {
    char buffer[24];
    char* end = buffer + sizeof buffer;
    // Digits come out lowest first, so the buffer fills from its end; the longest result, a sign
    // and 19 digits, fits in 24.
    char* p = end;
    // Work on the unsigned magnitude so that the most negative value is safe too.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) *--p = '-';
    return std::string(p, end);
}
