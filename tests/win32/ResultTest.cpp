// The results as they show on the screen: their colours by size, and the multiplier.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "Player.h"
#include "RunningProgram.h"
#include "SystemColours.h"
#include "platform/Contrast.h"

namespace {

const DWORD Blue = Rgb(0, 0, 255), Green = Rgb(0, 128, 0), Red = Rgb(255, 0, 0);

// A pixel's colour as the program holds colours.
TColor ColorOf(DWORD pixel) { return static_cast<TColor>(RGB(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF)); }

struct Results : RunningProgram {
    TPlayer player{program, calc};
};

// The program started on a high-contrast desktop: the colours, and no visual style to draw the
// controls in colours of its own, come first.
struct HighContrastBlack {
    TVisualStyleOff style;
    THighContrastBlack colours;
};
struct ResultsOnHighContrast : HighContrastBlack, RunningProgram {};

TEST_F(Results, ColourBySize) {
    const struct {
        int Line;
        const char* Target;
        const char* Shown;
        DWORD Colour;
    } cases[] = {
        {__LINE__, "20", "29621", Blue}, {__LINE__, "30", "159029", Green}, {__LINE__, "110", "100922320", Red}};
    Key(VK_TAB);  // the target level
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        Key(VK_HOME);
        Chord(VK_SHIFT, VK_END);
        Type(c.Target);
        ASSERT_TRUE(Shows("Edit3", c.Shown));
        EXPECT_TRUE(Inked("Edit3", c.Colour));
    }
    SaveScreenshot(window, "colours-" + std::to_string(TestDpi()));
}

TEST_F(ResultsOnHighContrast, EveryBandReadsOnTheBlackGround) {
    ASSERT_EQ(GetSysColor(COLOR_WINDOW), RGB(0, 0, 0)) << "the session did not take the high-contrast colours";
    const DWORD black = Rgb(0, 0, 0);
    // The one colour the field's text is drawn in on the black ground once it reads there and is no
    // longer the colour it was drawn in before.
    const auto readableInk = [&](const char* name, DWORD before, DWORD& ink) {
        std::map<DWORD, int> colours;
        const bool read = WaitFor([&] {
            colours = InkColours(ClientPixels(calc[name]), black);
            ink = colours.size() == 1 ? colours.begin()->first : 0;
            return colours.size() == 1 && ink != before &&
                   ContrastRatio(ColorOf(ink), ColorOf(black)) >= ReadableContrast;
        });
        auto result = read ? testing::AssertionSuccess() : testing::AssertionFailure();
        result << name << " shows";
        for (const auto& [colour, count] : colours) result << " " << Hex(colour) << " x " << count;
        return result << ", drawn before in " << Hex(before);
    };
    const struct {
        int Line;
        const char* Target;
        const char* Shown;
    } cases[] = {{__LINE__, "20", "29621"}, {__LINE__, "30", "159029"}, {__LINE__, "110", "100922320"}};
    // The default text colour, white, is the first one before.
    DWORD inks[3]{}, before = Rgb(255, 255, 255);
    Key(VK_TAB);  // the target level
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].Line);
        Key(VK_HOME);
        Chord(VK_SHIFT, VK_END);
        Type(cases[i].Target);
        ASSERT_TRUE(Shows("Edit3", cases[i].Shown));
        EXPECT_TRUE(readableInk("Edit3", before, inks[i]));
        before = inks[i];
    }
    EXPECT_TRUE(inks[0] != inks[1] && inks[1] != inks[2] && inks[0] != inks[2])
        << Hex(inks[0]) << " " << Hex(inks[1]) << " " << Hex(inks[2]);
    SaveScreenshot(window, "colours-high-contrast-" + std::to_string(TestDpi()));
}

TEST_F(Results, StandOnTheWindowColour) {
    // Read-only, the results keep the window colour of an edit field, not the window's button face.
    const COLORREF paper = GetSysColor(COLOR_WINDOW), face = GetSysColor(COLOR_BTNFACE);
    ASSERT_NE(paper, face);
    const DWORD window = Rgb(GetRValue(paper), GetGValue(paper), GetBValue(paper));
    for (const char* name : {"Edit3", "Edit4"}) {
        SCOPED_TRACE(name);
        // The most common colour, and how many of the pixels have it, once the field is painted.
        std::pair<DWORD, int> most{};
        int all = 0;
        WaitFor([&] {
            const TPixels pixels = ClientPixels(calc[name]);
            std::map<DWORD, int> counts;
            for (DWORD c : pixels.Data) ++counts[c];
            most = *std::max_element(counts.begin(), counts.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
            all = pixels.Width * pixels.Height;
            return most.first == window && most.second > all * 3 / 4;
        });
        EXPECT_EQ(Hex(most.first), Hex(window)) << "the commonest colour";
        // Only the text is drawn in anything else.
        EXPECT_GT(most.second, all * 3 / 4) << "pixels of the commonest colour, of " << all;
    }
}

TEST_F(Results, BonusThenTimesSevenThenTimesThree) {
    ClickAt(CentreOf(calc["CheckBox1"]));
    ASSERT_TRUE(Shows("Edit3", "151383480"));
    EXPECT_EQ(SendMessageW(calc["CheckBox1"], BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_TRUE(Inked("Edit3", Red));
    ASSERT_TRUE(player.Pick("ComboBox2", 6)) << "the list did not open, or stayed open";
    EXPECT_TRUE(Shows("ComboBox2", "×7"));
    EXPECT_TRUE(Shows("Edit3", "1059684360"));
    EXPECT_TRUE(Inked("Edit3", Red));
    ASSERT_TRUE(player.Pick("ComboBox2", 2)) << "the list did not open, or stayed open";
    EXPECT_TRUE(Shows("ComboBox2", "×3"));
    EXPECT_TRUE(Shows("Edit3", "3179053080"));
    EXPECT_TRUE(Inked("Edit3", Red));
    // Never written with another value, the reputation result keeps its first colour.
    EXPECT_EQ(TextOf(calc["Edit4"]), "0");
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    EXPECT_TRUE(Inked("Edit4", Rgb(GetRValue(text), GetGValue(text), GetBValue(text))));
}

TEST_F(Results, SkillModeFillsBothResults) {
    ASSERT_TRUE(player.Pick("ComboBox1", 1)) << "the list did not open, or stayed open";
    EXPECT_TRUE(Shows("ComboBox1", "技能升级经验"));
    EXPECT_TRUE(Shows("Edit3", "13209866"));
    EXPECT_TRUE(Shows("Edit4", "3361550"));
    EXPECT_TRUE(Inked("Edit4", Red));
}

}  // namespace
