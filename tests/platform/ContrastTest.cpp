#include "platform/Contrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/support/RowTrace.h"

namespace {

constexpr TColor Rgb(int r, int g, int b) { return static_cast<TColor>(r | g << 8 | b << 16); }

constexpr TColor White = Rgb(255, 255, 255), Black = Rgb(0, 0, 0);
constexpr TColor Bands[] = {clBlue, clGreen, clRed};

// The hue in degrees (HSL), which mixing with white keeps.
double Hue(TColor c) {
    const double r = RedOf(c), g = GreenOf(c), b = BlueOf(c);
    const double max = std::max({r, g, b}), min = std::min({r, g, b}), d = max - min;
    if (d == 0) return 0;
    double h = max == r ? std::fmod((g - b) / d, 6) : max == g ? (b - r) / d + 2 : (r - g) / d + 4;
    return std::fmod(h * 60 + 360, 360);
}

}  // namespace

TEST(Contrast, RatiosAreThoseOfRelativeLuminance) {
    const struct {
        int line;
        TColor a, b;
        double ratio;
    } cases[] = {
        {__LINE__, Black, White, 21.0},
        {__LINE__, White, White, 1.0},
        {__LINE__, clRed, White, 4.00},
        {__LINE__, clGreen, White, 5.14},
        {__LINE__, clBlue, White, 8.59},
        {__LINE__, clBlue, Black, 2.44},
        {__LINE__, clGreen, Black, 4.09},
        {__LINE__, clRed, Black, 5.25},
        // A dark field ground, #3d3d3d.
        {__LINE__, clRed, Rgb(61, 61, 61), 2.72},
        {__LINE__, clGreen, Rgb(61, 61, 61), 2.11},
        {__LINE__, clBlue, Rgb(61, 61, 61), 1.26},
    };
    for (const auto& c : cases) {
        ROW_TRACE(c.line);
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.005);
        EXPECT_DOUBLE_EQ(ContrastRatio(c.a, c.b), ContrastRatio(c.b, c.a));
    }
}

TEST(Contrast, OnLightGroundsTheInksStayExactlyAsTheyAre) {
    // Red on white reads at 4.0 : 1 and still stays: the colours are the program's own there.
    for (const TColor ground : {White, Rgb(240, 240, 240), Rgb(192, 192, 192), Rgb(255, 255, 224)})
        for (const TColor ink : Bands) EXPECT_EQ(ReadableInk(ink, ground), ink) << ink << " on " << ground;
}

TEST(Contrast, OnDarkGroundsEachBandIsLightenedInItsOwnHueJustEnoughToRead) {
    const struct {
        int line;
        TColor ground;
    } grounds[] = {
        {__LINE__, Black},            // a high-contrast black theme
        {__LINE__, Rgb(61, 61, 61)},  // a dark field
        {__LINE__, Rgb(35, 38, 41)},  // a dark desktop's field
        {__LINE__, Rgb(85, 85, 85)},  // a grey lighter than blue itself
        {__LINE__, Rgb(0, 0, 128)},   // a navy ground
    };
    for (const auto& g : grounds) {
        ROW_TRACE(g.line);
        TColor shown[3];
        for (int i = 0; i < 3; ++i) {
            const TColor ink = Bands[i];
            shown[i] = ReadableInk(ink, g.ground);
            const double ratio = ContrastRatio(shown[i], g.ground);
            EXPECT_GE(ratio, ReadableContrast) << ink;
            if (ContrastRatio(ink, g.ground) >= ReadableContrast) {
                EXPECT_EQ(shown[i], ink) << "readable already, yet changed";
                continue;
            }
            // Just enough: not white unless it had to be, and near the ratio asked for.
            EXPECT_LT(ratio, ReadableContrast + 0.15) << ink << " became " << shown[i];
            EXPECT_NEAR(Hue(shown[i]), Hue(ink), 1.0) << ink << " became " << shown[i];
        }
        EXPECT_NE(shown[0], shown[1]);
        EXPECT_NE(shown[1], shown[2]);
        EXPECT_NE(shown[0], shown[2]);
    }
}

TEST(Contrast, ATextInkResolvesSystemColoursAndLightensOnlyPlainOnes) {
    // A desktop whose field is black and whose window text is dark grey: the system's own text
    // colour is shown as the system gives it, even where it reads badly.
    const auto plainOf = [](TColor c) { return c == clWindow ? Black : Rgb(40, 40, 40); };
    EXPECT_EQ(TextInk(clWindowText, clWindow, plainOf), Rgb(40, 40, 40));
    EXPECT_EQ(TextInk(clBlue, clWindow, plainOf), ReadableInk(clBlue, Black));
    EXPECT_NE(TextInk(clBlue, clWindow, plainOf), clBlue);
    EXPECT_EQ(TextInk(clBlue, White, plainOf), clBlue);
}
