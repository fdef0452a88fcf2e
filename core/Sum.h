// The range sum over the cost table: what it costs to go from one level to another.
// Pure: no state, no allocation, no window.
#pragma once

#include <cstdint>

namespace core {

// Columns of the table that sum() adds up.
enum SumColumn : std::int32_t { ColumnCharacterExp = 0, ColumnSkillExp = 1, ColumnSkillReputation = 2 };

// Adds the selected column over the levels initial+1 .. target.
// Markers: 0 when either level is above MaxLevel (checked first), -1 when target <= initial.
// An initial level below 0 counts from level 0. An unknown column sums nothing (0).
std::int32_t sum(std::int32_t initial, std::int32_t target, std::int32_t column) noexcept;

}  // namespace core
