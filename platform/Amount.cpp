/*
 * Reads and scales decimal amounts of unbounded length held as text. Both functions try the 32-bit
 * conversion first, and only texts it refuses go digit by digit. Anything that is not an optional
 * minus and digits raises the conversion error.
 */
#include "Amount.h"

#include <limits>

#include "IntegerText.h"

namespace {

bool IsPlainDecimal(std::string_view text) noexcept {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

std::int64_t StrToAmount(std::string_view text) {
    std::int32_t small = 0;
    if (TryStrToInt(text, small)) return small;
    if (!IsPlainDecimal(text)) RaiseConvertError(text);
    const bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    constexpr std::int64_t cap = std::numeric_limits<std::int64_t>::max();
    std::int64_t magnitude = 0;
    for (char c : text) {
        const int digit = c - '0';
        // Tests before multiplying, so the sum cannot overflow: after 922337203685477580 a 7 still
        // fits, an 8 saturates.
        if (magnitude > (cap - digit) / 10) return negative ? std::numeric_limits<std::int64_t>::min() : cap;
        magnitude = magnitude * 10 + digit;
    }
    return negative ? -magnitude : magnitude;
}

std::string MultiplyAmount(std::string_view text, int factor) {
    std::int32_t small = 0;
    if (TryStrToInt(text, small)) return IntToStr(static_cast<std::int64_t>(small) * factor);
    if (!IsPlainDecimal(text)) RaiseConvertError(text);
    const bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    // Schoolbook multiplication by one digit, from the last digit up.
    std::string product(text.size() + 1, '0');
    int carry = 0;
    for (std::size_t i = text.size(); i-- > 0;) {
        // With a factor of at most 9, d is at most 9 * 9 + 8 = 89, so the carry stays one digit
        // and fits product[0].
        const int d = (text[i] - '0') * factor + carry;
        product[i + 1] = static_cast<char>('0' + d % 10);
        carry = d / 10;
    }
    product[0] = static_cast<char>('0' + carry);
    const std::size_t first = product.find_first_not_of('0');
    // A zero product returns before the sign is put back, so "-0" never appears.
    if (first == std::string::npos) return "0";
    product.erase(0, first);
    if (negative) product.insert(product.begin(), '-');
    return product;
}
