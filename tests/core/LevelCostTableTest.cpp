/*
 * Pins down the level cost table by its length, its row order, the shape and totals of its
 * columns, and a few rows in full. The checks complement each other: totals and spot rows catch
 * wrong values that still leave a column rising.
 */
#include "core/LevelCostTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <type_traits>

using core::LevelCostTable;
using core::MaxLevel;

// The table's type fixes its length at MaxLevel rows.
static_assert(MaxLevel == 110);
static_assert(std::tuple_size_v<std::remove_const_t<decltype(LevelCostTable)>> == 110);

TEST(LevelCostTable, HoldsOneRowPerLevelInOrder) {
    for (std::size_t i = 0; i < LevelCostTable.size(); ++i) EXPECT_EQ(LevelCostTable[i].Level, static_cast<int>(i + 1));
}

TEST(LevelCostTable, ColumnTotalsAndShape) {
    // 64-bit sums keep an oversized wrong row from overflowing before the totals are compared.
    std::int64_t character = 0, skill = 0, reputation = 0;
    for (std::size_t i = 0; i < LevelCostTable.size(); ++i) {
        const auto& row = LevelCostTable[i];
        character += row.CharacterExp;
        skill += row.SkillExp;
        reputation += row.SkillReputation;
        // The first row has no predecessor to exceed.
        if (i > 0) {
            EXPECT_GT(row.CharacterExp, LevelCostTable[i - 1].CharacterExp) << "level " << row.Level;
            EXPECT_GT(row.SkillExp, LevelCostTable[i - 1].SkillExp) << "level " << row.Level;
        }
        // Level 20 falls in neither branch; its value, the first above zero, is checked as 442
        // among the spot rows.
        if (row.Level < 20) {
            EXPECT_EQ(row.SkillReputation, 0) << "level " << row.Level;
        } else if (row.Level > 20) {
            EXPECT_GT(row.SkillReputation, LevelCostTable[i - 1].SkillReputation) << "level " << row.Level;
        }
    }
    EXPECT_EQ(character, 100922320);
    EXPECT_EQ(skill, 13209866);
    EXPECT_EQ(reputation, 3361550);
    // One and a half times the whole climb still fits in 32 bits.
    EXPECT_LE(character * 3 / 2, INT32_MAX);
}

TEST(LevelCostTable, SpotRowsAndTheTwoLargeJumps) {
    struct Row {
        int level, character, skill, reputation;
    };
    // Rows 99 and 100 enclose a step of 676813 in character experience, far more than the 11915
    // between rows 50 and 51.
    for (const Row r :
         {Row{1, 41, 5, 0}, Row{20, 5310, 758, 442}, Row{50, 119910, 17130, 9992}, Row{51, 131825, 18832, 10665},
          Row{99, 2667917, 381131, 90010}, Row{100, 3344730, 398182, 92909}, Row{110, 6066990, 722260, 125392}}) {
        const auto& row = LevelCostTable[static_cast<std::size_t>(r.level - 1)];
        EXPECT_EQ(row.CharacterExp, r.character) << "level " << r.level;
        EXPECT_EQ(row.SkillExp, r.skill) << "level " << r.level;
        EXPECT_EQ(row.SkillReputation, r.reputation) << "level " << r.level;
    }
}
