/*
 * Checks the range sum over the cost table, first on a list of chosen calls and then on each valid
 * range in the three columns. A range leaves out its initial level and includes its target, so 19
 * to 20 yields row 20 alone.
 */
#include "core/Sum.h"

#include <gtest/gtest.h>

#include <climits>

#include "support/RowTrace.h"

namespace {

// The line field holds the row's own source line, which the trace receives so that a failure can
// be tied to its row.
struct SumCase {
    int line;
    int initial, target, column;
    int expected;
};

const SumCase Cases[] = {
    {__LINE__, 0, 110, 0, 100922320},
    {__LINE__, 0, 110, 1, 13209866},
    {__LINE__, 0, 110, 2, 3361550},
    {__LINE__, 0, 1, 0, 41},
    {__LINE__, 0, 1, 1, 5},
    {__LINE__, 0, 1, 2, 0},
    {__LINE__, 109, 110, 0, 6066990},
    {__LINE__, 69, 70, 0, 573296},
    {__LINE__, 0, 70, 0, 7753652},
    {__LINE__, 5, 110, 0, 100921329},
    {__LINE__, 0, 19, 2, 0},
    {__LINE__, 19, 20, 2, 442},
    {__LINE__, 50, 51, 0, 131825},
    {__LINE__, 99, 100, 0, 3344730},
    // Markers: the range test comes before the order test.
    {__LINE__, 5, 5, 0, -1},
    {__LINE__, 10, 5, 2, -1},
    {__LINE__, 110, 110, 1, -1},
    {__LINE__, 111, 5, 0, 0},
    {__LINE__, 5, 111, 1, 0},
    {__LINE__, 111, 111, 2, 0},
    {__LINE__, INT_MAX, INT_MIN, 0, 0},
    {__LINE__, 0, 1100, 0, 0},
    // A column other than 0, 1 or 2 sums nothing.
    {__LINE__, 0, 110, 3, 0},
    {__LINE__, 0, 110, -1, 0},
    {__LINE__, 5, 5, 7, -1},
    // A negative initial level counts from level 0.
    {__LINE__, -5, 1, 0, 41},
    {__LINE__, INT_MIN, 110, 0, 100922320},
    {__LINE__, -1, 0, 2, 0},
    {__LINE__, INT_MIN, -3, 0, 0},
};

}  // namespace

TEST(Sum, EdgeCases) {
    for (const SumCase& c : Cases) {
        ROW_TRACE(c.line);
        EXPECT_EQ(core::sum(c.initial, c.target, c.column), c.expected)
            << "sum(" << c.initial << ", " << c.target << ", " << c.column << ")";
    }
}

// Covers 6105 ranges per column, so an error at one boundary shows even where the listed cases
// miss it.
TEST(Sum, EveryRangeIsTheDifferenceOfTwoClimbsFromZero) {
    for (int column = 0; column < 3; ++column)
        for (int a = 0; a <= 110; ++a)
            for (int b = a + 1; b <= 110; ++b) {
                const int fromZeroToB = core::sum(0, b, column);
                // Zero to zero is an empty climb, for which the function would return the marker
                // -1 and not a sum, so it is set to 0 here.
                const int fromZeroToA = a == 0 ? 0 : core::sum(0, a, column);
                ASSERT_EQ(core::sum(a, b, column), fromZeroToB - fromZeroToA) << a << ".." << b << " column " << column;
            }
}
