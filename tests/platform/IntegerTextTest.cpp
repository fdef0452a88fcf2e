/*
 * Checks the conversions between integers and text in both directions. One table drives StrToInt
 * through accepted and rejected texts, including the exact message of the error it throws, and a
 * shorter list covers IntToStr up to the limits of 64 bits.
 */
#include "platform/IntegerText.h"

#include <gtest/gtest.h>

#include <climits>

#include "support/RowTrace.h"

namespace {

struct ConvertCase {
    int line;
    // A std::string rather than a char pointer, so that a case can hold a NUL after the digit and
    // show that it is not taken for the end.
    std::string text;
    bool converts;
    // Compared only when converts is true.
    std::int32_t value;
};

// Spaces may lead but not follow, and a sign comes before any hexadecimal prefix. The range is
// checked after the sign is applied, so -0x80000000 converts while $80000000 is too large. Leading
// zeros do not count towards overflow.
const ConvertCase Cases[] = {
    {__LINE__, "0", true, 0},
    {__LINE__, "05", true, 5},
    {__LINE__, "110", true, 110},
    {__LINE__, "   7", true, 7},
    {__LINE__, "+7", true, 7},
    {__LINE__, "-5", true, -5},
    {__LINE__, "  -0012", true, -12},
    {__LINE__, "$1F", true, 31},
    {__LINE__, "$ff", true, 255},
    {__LINE__, "x1f", true, 31},
    {__LINE__, "X1F", true, 31},
    {__LINE__, "0x1F", true, 31},
    {__LINE__, "0XfF", true, 255},
    {__LINE__, "-$10", true, -16},
    {__LINE__, "$7FFFFFFF", true, INT_MAX},
    {__LINE__, "-0x80000000", true, INT_MIN},
    {__LINE__, "2147483647", true, INT_MAX},
    {__LINE__, "-2147483648", true, INT_MIN},
    {__LINE__, "000000000000000000002147483647", true, INT_MAX},
    {__LINE__, "2147483648", false, 0},
    {__LINE__, "-2147483649", false, 0},
    {__LINE__, "99999999999999999999999", false, 0},
    {__LINE__, "$80000000", false, 0},
    {__LINE__, "", false, 0},
    {__LINE__, " ", false, 0},
    {__LINE__, "5 ", false, 0},
    {__LINE__, "\t5", false, 0},
    {__LINE__, "- 5", false, 0},
    {__LINE__, "+-5", false, 0},
    {__LINE__, "+", false, 0},
    {__LINE__, "$", false, 0},
    {__LINE__, "0x", false, 0},
    {__LINE__, "x", false, 0},
    {__LINE__, "$G", false, 0},
    {__LINE__, "1e3", false, 0},
    {__LINE__, "1,000", false, 0},
    {__LINE__, "一", false, 0},
    {__LINE__, "５", false, 0},
    {__LINE__, std::string("5\0", 2), false, 0},
};

}  // namespace

TEST(StrToInt, ConvertsExactlyTheIntegerTexts) {
    for (const ConvertCase& c : Cases) {
        ROW_TRACE(c.line, "text '" << c.text << "'");
        if (c.converts) {
            EXPECT_EQ(StrToInt(c.text), c.value);
        } else {
            // Caught by hand because the message is checked too. ADD_FAILURE does not throw, so a
            // wrongly accepted text is reported and the loop goes on.
            try {
                StrToInt(c.text);
                ADD_FAILURE() << "converted";
            } catch (const EConvertError& e) {
                EXPECT_EQ(e.Message(), "'" + c.text + "' is not a valid integer value");
            }
        }
    }
}

TEST(IntToStr, PlainDecimal) {
    struct Case {
        std::int64_t value;
        const char* text;
    };
    // 3179053080 does not fit in 32 bits, and INT64_MIN has no positive counterpart in 64 bits, so
    // negating it first would overflow.
    for (const Case c : {Case{0, "0"}, Case{-1, "-1"}, Case{100922320, "100922320"}, Case{INT_MAX, "2147483647"},
                         Case{INT_MIN, "-2147483648"}, Case{3179053080LL, "3179053080"},
                         Case{INT64_MIN, "-9223372036854775808"}, Case{INT64_MAX, "9223372036854775807"}})
        EXPECT_EQ(IntToStr(c.value), c.text);
}
