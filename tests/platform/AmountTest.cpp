/*
 * Checks the amounts kept as decimal text: StrToAmount reads one into 64 bits for comparing, and
 * MultiplyAmount multiplies the text itself. The first may stop at the 64-bit limits, while the
 * second must keep every digit.
 */
#include "platform/Amount.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/IntegerText.h"
#include "support/RowTrace.h"

TEST(Amount, ReadsAnyLengthOfDecimalExactlyEnoughToCompare) {
    struct Case {
        int line;
        const char* text;
        std::int64_t value;
    };
    // Both 30-digit rows must stop at the nearest 64-bit limit instead of wrapping or throwing.
    for (const Case c :
         {Case{__LINE__, "0", 0}, Case{__LINE__, "-3", -3}, Case{__LINE__, "99999", 99999}, Case{__LINE__, "$10", 16},
          Case{__LINE__, "3179053080", 3179053080LL}, Case{__LINE__, "-3179053080", -3179053080LL},
          Case{__LINE__, "123456789012345678901234567890", INT64_MAX},
          Case{__LINE__, "-123456789012345678901234567890", INT64_MIN}}) {
        ROW_TRACE(c.line);
        EXPECT_EQ(StrToAmount(c.text), c.value);
    }
    // The trailing space and the ten-digit hexadecimal number must fail, although longer plain
    // decimals are accepted.
    for (const char* bad : {"", "-", "12a", "99999999999 ", "$FFFFFFFFFF", "--1"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(StrToAmount(bad), EConvertError);
    }
}

TEST(Amount, MultipliesExactlyWithoutWrapping) {
    struct Case {
        int line;
        const char* text;
        int factor;
        const char* product;
    };
    for (const Case c :
         {Case{__LINE__, "151383480", 7, "1059684360"}, Case{__LINE__, "1059684360", 3, "3179053080"},
          Case{__LINE__, "3179053080", 7, "22253371560"},
          Case{__LINE__, "99999999999999999999", 9, "899999999999999999991"},
          Case{__LINE__, "-2147483649", 2, "-4294967298"}, Case{__LINE__, "-1", 3, "-3"}, Case{__LINE__, "0", 7, "0"},
          Case{__LINE__, "2147483647", 1, "2147483647"}, Case{__LINE__, "5000000000", 0, "0"}}) {
        ROW_TRACE(c.line);
        EXPECT_EQ(MultiplyAmount(c.text, c.factor), c.product);
    }
    try {
        MultiplyAmount("1 2", 2);
        // Reached only if nothing was thrown; without it a missing error would pass unnoticed.
        ADD_FAILURE() << "multiplied";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'1 2' is not a valid integer value");
    }
}

TEST(Amount, CompoundingKeepsEveryDigit) {
    std::string text = "6066990";
    std::int64_t exact = 6066990;
    for (int i = 1; i <= 40; ++i) {
        text = MultiplyAmount(text, 7);
        // Tested before multiplying, so the 64-bit check value never overflows. It follows the
        // text for 14 rounds and then stands still, while the text goes on to 40.
        if (exact <= INT64_MAX / 7) {
            exact *= 7;
            ASSERT_EQ(text, IntToStr(exact)) << "after " << i << " times";
        }
    }
    EXPECT_EQ(text, "38627346883377463699213429575320621826990");  // 6066990 * 7^40
    EXPECT_EQ(StrToAmount(text), INT64_MAX);
}
