// Result amounts as the result fields show them. The multiplier compounds without bound, so a
// shown amount may be far larger than 32 bits: these helpers read and scale such texts exactly.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The value of an amount text: whatever StrToInt accepts, or a plain decimal ("-"? digits) of any
// length, saturated to the 64-bit range so that comparisons with small bounds stay exact.
// Any other text raises StrToInt's EConvertError.
std::int64_t StrToAmount(std::string_view text);

// The exact product of an amount text and a factor from 0 to 9, as plain decimal.
// Raises EConvertError for a text StrToAmount would not read.
std::string MultiplyAmount(std::string_view text, int factor);
