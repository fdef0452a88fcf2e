// What the window must show, worked out for the tests independently of the program's code. It
// shares no code with core/, ui/ or platform/: its cost figures are the climbs from
// level 0 (running totals of each column), entered on their own, and its numbers are big integers
// of its own, so a fault in the program's table, sum, conversion or arithmetic cannot hide here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace model {

// The cost of going from initial to target in column 0 (character), 1 (skill experience) or 2
// (skill reputation), with the markers 0 (a level above 110) and -1 (target not above initial).
std::int64_t Cost(std::int64_t initial, std::int64_t target, int column);

// The value of a level text as the field's conversion must read it, or nothing when it must fail.
std::optional<std::int32_t> ParseInteger(const std::string& text);

// A signed integer of any size, enough for results multiplied without end.
class BigAmount {
public:
    BigAmount() = default;
    explicit BigAmount(std::int64_t value);
    // Reads "-"? digits; nothing for any other text.
    static std::optional<BigAmount> FromDecimal(const std::string& text);
    BigAmount Times(int factor) const;
    std::string ToString() const;
    // -1, 0 or 1 as this compares with value.
    int Compare(std::int64_t value) const;
    bool operator==(const BigAmount&) const = default;

private:
    void Trim();
    bool FNegative = false;
    std::vector<std::uint32_t> FLimbs;  // base 10^9, least significant first; empty for zero
};

}  // namespace model
