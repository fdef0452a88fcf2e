/*
 * Checks the arithmetic that sizes an error box and places its icon, text and button, without a
 * window or a font. Metrics for two DPI values go into LayOutErrorBox together with a fake text
 * measurer whose answers can be worked out by hand. A table compares whole layouts, and a sweep
 * over many lengths then checks the size limit. The fake also records what it was asked, so the
 * tests bound the measuring work as well as the result. The shortening of a long error text is
 * checked on its own at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "platform/ErrorBoxLayout.h"
#include "support/RowTrace.h"

// GoogleTest finds this through the argument's type, so it stands outside the unnamed namespace; a
// failed comparison then prints the sizes instead of raw bytes.
void PrintTo(const TBoxSize& s, std::ostream* os) { *os << s.Width << " x " << s.Height; }
void PrintTo(const TBoxRect& r, std::ostream* os) {
    *os << r.Width << " x " << r.Height << " at " << r.Left << "," << r.Top;
}

namespace {

// A font whose every character is AverageCharWidth wide. A text of words breaks between any
// two characters; a text of one word (as a long run of digits) breaks only where a long text's
// breaking goes to the edge, and otherwise runs on in one line.
struct TFakeText {
    int CharWidth = 8, LineHeight = 16;
    bool OneWord = false;
    std::size_t Longest = 0;  // the most characters ever measured
    int Calls = 0;

    // Wraps by plain division: 120 characters of 8 at width 400 give 50 to a line and 3 lines, so
    // 400 x 48. An empty text still takes the height of one line.
    TBoxSize operator()(std::size_t length, int width, bool longText) {
        Longest = std::max(Longest, length);
        ++Calls;
        const int n = static_cast<int>(length);
        // The width is ignored here, so the result can be wider than asked: 60 characters of 8
        // give 480 x 16 even for a wrap width of 400.
        if (OneWord && !longText) return {n * CharWidth, LineHeight};
        // At least one character to a line: a width below CharWidth would otherwise give zero, and
        // the next line divides by it.
        const int perLine = std::max(1, width / CharWidth);
        const int lines = std::max(1, (n + perLine - 1) / perLine);
        return {std::min(n, perLine) * CharWidth, lines * LineHeight};
    }
};

// Frame is what the window adds around the client area, so it comes off the limit first: two
// thirds of 1024 x 768 is 682 x 512, less 6 x 29.
const TErrorBoxMetrics At96{.WorkArea = {0, 0, 1024, 768},
                            .Dpi = 96,
                            .Frame = {6, 29},
                            .Icon = 32,
                            .Button = ErrorBoxButton(96),
                            .CaptionWidth = 200,
                            .LineHeight = 16,
                            .AverageCharWidth = 8};
// The lengths of At96 times one and a half, with the frame's 43.5 rounded to 44; only the work
// area is chosen freely.
const TErrorBoxMetrics At144{.WorkArea = {0, 0, 1280, 1024},
                             .Dpi = 144,
                             .Frame = {9, 44},
                             .Icon = 48,
                             .Button = ErrorBoxButton(144),
                             .CaptionWidth = 300,
                             .LineHeight = 24,
                             .AverageCharWidth = 12};

TErrorBoxMetrics WithWorkArea(TErrorBoxMetrics m, int width, int height) {
    m.WorkArea = {0, 0, width, height};
    return m;
}

// The caption widens the box only up to the size limit: At96's 200 does not stretch the 154 wide
// client area of the 240 x 180 case.
TErrorBoxMetrics WithCaption(TErrorBoxMetrics m, int width) {
    m.CaptionWidth = width;
    return m;
}

}  // namespace

TEST(ErrorBoxLayout, ButtonOfAMessageBoxAtEachDpi) {
    EXPECT_EQ(ErrorBoxButton(96), (TBoxSize{75, 23}));
    EXPECT_EQ(ErrorBoxButton(144), (TBoxSize{113, 35}));  // halves round up, as Windows scales
    EXPECT_EQ(ErrorBoxButton(120), (TBoxSize{94, 29}));
}

TEST(ErrorBoxLayout, TextsFitOrShowTheLinesThatFitInAtMostTwoThirdsOfTheWorkArea) {
    struct Case {
        int line;
        const char* what;
        TErrorBoxMetrics metrics;
        std::size_t length;
        bool oneWord;
        // The first case shows how the numbers hang together. The icon spans 12 to 44, so a 16
        // high line centred on 28 starts at 20. The text starts at 12 + 32 + 12 = 56, and 240 more
        // plus a margin of 12 make the client 308 wide. The button starts a margin below the icon,
        // at 56, and is centred: (308 - 75) / 2 = 116. Its 23 and a last margin make the height
        // 91.
        TBoxSize client;
        TBoxRect text, button;
        bool longText;
        // For a long text this is capped by one line and one narrow character more than fit whole.
        // In the 240 x 180 case the text area is 86 x 32, so 3 lines of 22 characters give 66 of
        // the 120.
        std::size_t shown;
    };
    // At 96 DPI on 1024 x 768 the client area may be 676 x 483, the text 608 x 424, and at most
    // 27 lines of 153 characters half the average width can be seen: 4131 characters.
    // clang-format off
    const Case cases[] = {
        {__LINE__, "short: the text's own size, level with the icon's middle", At96, 30, false,
         {308, 91}, {56, 20, 240, 16}, {116, 56, 75, 23}, false, 30},
        {__LINE__, "a caption wider than the text widens the box", WithCaption(At96, 400), 30, false,
         {412, 91}, {56, 20, 240, 16}, {168, 56, 75, 23}, false, 30},
        {__LINE__, "wider than the wrap width: wrapped at 400", At96, 120, false,
         {468, 107}, {56, 12, 400, 48}, {196, 72, 75, 23}, false, 120},
        {__LINE__, "a word wider than the wrap width that the box can hold runs on", At96, 60, true,
         {548, 91}, {56, 20, 480, 16}, {236, 56, 75, 23}, false, 60},
        {__LINE__, "a word wider than the box: long, broken at the edge, two lines", At96, 100, true,
         {548, 91}, {56, 12, 480, 32}, {236, 56, 75, 23}, true, 100},
        {__LINE__, "taller than the box: 480 wide, 20 of its 34 lines", At96, 2000, false,
         {548, 379}, {56, 12, 480, 320}, {236, 344, 75, 23}, true, 2000},
        {__LINE__, "100,000 characters: 20 lines, only 4131 characters measured", At96, 100000, true,
         {548, 379}, {56, 12, 480, 320}, {236, 344, 75, 23}, true, 4131},
        {__LINE__, "a tiny work area: two thirds exactly, two lines", WithWorkArea(At96, 240, 180), 120, false,
         {154, 91}, {56, 12, 86, 32}, {39, 56, 75, 23}, true, 66},
        {__LINE__, "a work area too small for icon, button and a line: no smaller than them", WithWorkArea(At96, 120, 90), 30,
         false, {143, 91}, {56, 12, 75, 32}, {34, 56, 75, 23}, true, 30},
        {__LINE__, "144 DPI, short: every length one and a half times", At144, 30, false,
         {462, 137}, {84, 30, 360, 24}, {174, 84, 113, 35}, false, 30},
        {__LINE__, "144 DPI, 100,000 characters: 720 wide, 20 lines", At144, 100000, true,
         {822, 569}, {84, 18, 720, 480}, {354, 516, 113, 35}, true, 2852},
    };
    // clang-format on
    for (const Case& c : cases) {
        ROW_TRACE(c.line, c.what);
        const TErrorBoxMetrics& m = c.metrics;
        TFakeText fake{.CharWidth = m.AverageCharWidth, .LineHeight = m.LineHeight, .OneWord = c.oneWord};
        // Passed by reference so that the counts end up in this fake, where the checks below read
        // them, and not in a copy.
        const TErrorBoxLayout layout = LayOutErrorBox(m, c.length, std::ref(fake));
        EXPECT_EQ(layout.Client, c.client);
        EXPECT_EQ(layout.Text, c.text);
        EXPECT_EQ(layout.Button, c.button);
        const int margin = m.Dpi * 12 / 96;
        EXPECT_EQ(layout.Icon, (TBoxRect{margin, margin, m.Icon, m.Icon}));
        EXPECT_EQ(layout.LongText, c.longText);
        EXPECT_EQ(layout.ShownLength, c.shown);

        // Never more measured than can be seen, and at most twice.
        EXPECT_LE(fake.Longest, layout.ShownLength);
        EXPECT_LE(fake.Calls, 2);
        // A long text's area holds whole lines, 20 at most.
        if (layout.LongText) {
            EXPECT_EQ(layout.Text.Height % m.LineHeight, 0);
            EXPECT_LE(layout.Text.Height / m.LineHeight, 20);
        }
        // Nothing stands outside the client area, and the text keeps clear of the icon.
        EXPECT_LE(layout.Text.Left + layout.Text.Width, layout.Client.Width);
        EXPECT_LE(layout.Button.Top + layout.Button.Height, layout.Client.Height);
        EXPECT_GT(layout.Text.Left, layout.Icon.Left + layout.Icon.Width);
    }
}

TEST(ErrorBoxLayout, TheBoxKeepsWithinTwoThirdsOfTheWorkAreaWhateverTheText) {
    // Work areas too small for icon, button and a line are left out, since there the minimum size
    // wins over the limit: 120 x 90 gives a client area of 143 x 91.
    for (const TErrorBoxMetrics& m : {At96, At144, WithWorkArea(At96, 800, 600), WithWorkArea(At144, 1024, 768)}) {
        for (std::size_t length : {0u, 1u, 50u, 500u, 5000u, 100000u, 1000000u}) {
            for (bool oneWord : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << m.WorkArea.Width << " x " << m.WorkArea.Height << " at " << m.Dpi << " DPI, " << length
                             << (oneWord ? " characters in one word" : " characters"));
                TFakeText fake{.CharWidth = m.AverageCharWidth, .LineHeight = m.LineHeight, .OneWord = oneWord};
                const TErrorBoxLayout layout = LayOutErrorBox(m, length, std::ref(fake));
                EXPECT_LE(layout.Client.Width + m.Frame.Width, m.WorkArea.Width * 2 / 3);
                EXPECT_LE(layout.Client.Height + m.Frame.Height, m.WorkArea.Height * 2 / 3);
                EXPECT_LE(fake.Longest, layout.ShownLength);
                EXPECT_LE(layout.ShownLength, length);
            }
        }
    }
}

TEST(ErrorBoxLayout, TheSystemBoxGetsAThousandCharactersAndAnEllipsis) {
    const auto times = [](std::size_t n, const std::string& s) {
        std::string out;
        for (std::size_t i = 0; i < n; ++i) out += s;
        return out;
    };
    // The length counts code points: in the last case the letter and 999 emoji make the thousand,
    // although each emoji takes four bytes.
    const struct {
        int line;
        std::string text, shown;
    } cases[] = {
        {__LINE__, "", ""},
        {__LINE__, "'' is not a valid integer value.", "'' is not a valid integer value."},
        {__LINE__, times(1000, "7"), times(1000, "7")},
        {__LINE__, times(1001, "7"), times(1000, "7") + "…"},
        {__LINE__, times(100000, "7"), times(1000, "7") + "…"},
        // Characters, not bytes: none is cut in half.
        {__LINE__, times(1000, "中"), times(1000, "中")},
        {__LINE__, times(1200, "中"), times(1000, "中") + "…"},
        {__LINE__, "a" + times(1000, "\U0001F600"), "a" + times(999, "\U0001F600") + "…"},
    };
    for (const auto& c : cases) {
        ROW_TRACE(c.line);
        EXPECT_EQ(ShortenedErrorText(c.text), c.shown);
    }
}
