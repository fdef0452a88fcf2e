// The results as they show on the screen: their colours by size, and the multiplier.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "Player.h"
#include "RunningProgram.h"

namespace {

const DWORD Blue = Rgb(0, 0, 255), Green = Rgb(0, 128, 0), Red = Rgb(255, 0, 0);

struct Results : RunningProgram {
    // The one colour a result field's text is drawn in on the screen, or 0xFFFFFFFF if several.
    DWORD InkOf(const char* name) {
        const COLORREF paper = GetSysColor(COLOR_WINDOW);
        DWORD ink = 0xFFFFFFFF;
        // Give the field a moment to repaint after its text changed.
        WaitFor(
            [&] {
                const auto colours =
                    InkColours(ClientPixels(calc[name]), Rgb(GetRValue(paper), GetGValue(paper), GetBValue(paper)));
                ink = colours.size() == 1 && colours.begin()->second > 10 ? colours.begin()->first : 0xFFFFFFFF;
                return ink != 0xFFFFFFFF;
            },
            2000);
        return ink;
    }
    TPlayer player{program, calc};
};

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
        ASSERT_TRUE(Shows("Edit3", c.Shown)) << TextOf(calc["Edit3"]);
        EXPECT_EQ(InkOf("Edit3"), c.Colour) << std::hex << InkOf("Edit3");
    }
    SaveScreenshot(window, "colours-" + std::to_string(TestDpi()));
}

TEST_F(Results, StandOnTheWindowColour) {
    // Read-only, the results keep the window colour of an edit field, not the window's button face.
    const COLORREF paper = GetSysColor(COLOR_WINDOW), face = GetSysColor(COLOR_BTNFACE);
    ASSERT_NE(paper, face);
    for (const char* name : {"Edit3", "Edit4"}) {
        SCOPED_TRACE(name);
        const TPixels pixels = ClientPixels(calc[name]);
        std::map<DWORD, int> counts;
        for (DWORD c : pixels.Data) ++counts[c];
        const auto most = std::max_element(counts.begin(), counts.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        ASSERT_NE(most, counts.end());
        EXPECT_EQ(most->first, Rgb(GetRValue(paper), GetGValue(paper), GetBValue(paper))) << std::hex << most->first;
        // Only the text is drawn in anything else.
        EXPECT_GT(most->second, pixels.Width * pixels.Height * 3 / 4);
    }
}

TEST_F(Results, BonusThenTimesSevenThenTimesThree) {
    ClickAt(CentreOf(calc["CheckBox1"]));
    ASSERT_TRUE(Shows("Edit3", "151383480"));
    EXPECT_EQ(SendMessageW(calc["CheckBox1"], BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(InkOf("Edit3"), Red);
    ASSERT_TRUE(player.Pick("ComboBox2", 6)) << "the list did not open, or stayed open";
    EXPECT_TRUE(Shows("ComboBox2", "×7"));
    EXPECT_TRUE(Shows("Edit3", "1059684360"));
    EXPECT_EQ(InkOf("Edit3"), Red);
    ASSERT_TRUE(player.Pick("ComboBox2", 2)) << "the list did not open, or stayed open";
    EXPECT_TRUE(Shows("ComboBox2", "×3"));
    EXPECT_TRUE(Shows("Edit3", "3179053080"));
    EXPECT_EQ(InkOf("Edit3"), Red);
    // Never written with another value, the reputation result keeps its first colour.
    EXPECT_EQ(TextOf(calc["Edit4"]), "0");
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    EXPECT_EQ(InkOf("Edit4"), Rgb(GetRValue(text), GetGValue(text), GetBValue(text)));
}

TEST_F(Results, SkillModeFillsBothResults) {
    ASSERT_TRUE(player.Pick("ComboBox1", 1)) << "the list did not open, or stayed open";
    EXPECT_TRUE(Shows("ComboBox1", "技能升级经验"));
    EXPECT_TRUE(Shows("Edit3", "13209866"));
    EXPECT_TRUE(Shows("Edit4", "3361550"));
    EXPECT_EQ(InkOf("Edit4"), Red);
}

}  // namespace
