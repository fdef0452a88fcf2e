// The per-level cost table: what the step into each level costs a character and a skill.
// Constant data compiled into the program; it is never read from or written to anywhere.
#pragma once

#include <array>
#include <cstdint>

namespace core {

// The highest level the calculator computes for; the table has one row per level 1..MaxLevel.
inline constexpr std::int32_t MaxLevel = 110;

// One row: the cost of rising from level Level-1 to level Level.
struct LevelCostRow {
    std::int32_t Level;
    std::int32_t CharacterExp;
    std::int32_t SkillExp;
    std::int32_t SkillReputation;
};

// Row i holds level i+1; there is no row for level 0.
extern const std::array<LevelCostRow, MaxLevel> LevelCostTable;

}  // namespace core
