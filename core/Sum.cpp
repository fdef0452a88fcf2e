#include "Sum.h"

#include "LevelCostTable.h"

namespace core {

std::int32_t sum(std::int32_t initial, std::int32_t target, std::int32_t column) noexcept {
    if (initial > MaxLevel || target > MaxLevel) return 0;
    if (target <= initial) return -1;
    std::int32_t LevelCostRow::*cost = nullptr;
    switch (column) {
        case ColumnCharacterExp: cost = &LevelCostRow::CharacterExp; break;
        case ColumnSkillExp: cost = &LevelCostRow::SkillExp; break;
        case ColumnSkillReputation: cost = &LevelCostRow::SkillReputation; break;
        default: return 0;
    }
    // Only pasted text can bring a negative level; it counts as level 0 so that no row
    // below level 1 is ever read.
    const std::int32_t from = initial < 0 ? 0 : initial;
    std::int32_t total = 0;
    for (std::int32_t level = from + 1; level <= target; ++level)
        total += LevelCostTable[static_cast<std::size_t>(level - 1)].*cost;
    return total;
}

}  // namespace core
