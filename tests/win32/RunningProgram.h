// The fixture of the tests that drive the running program: it starts OrvantheCalc.exe, finds its
// window and controls, and waits for the initial level to have the focus, as it has when the
// window opens; after the test it closes the window and expects the program to end with exit
// code 0, whatever the test left open.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Calculator.h"
#include "Program.h"

struct RunningProgram : testing::Test {
    TProgram program;
    HWND window = program.Window();
    TCalculator calc{window};

    void SetUp() override {
        ASSERT_TRUE(WaitFor([&] { return program.Focus() == calc["Edit1"]; })) << "the initial level has no focus";
    }
    void TearDown() override {
        const DWORD code = program.Close();
        EXPECT_EQ(code, 0u) << (code == STILL_ACTIVE ? "the program did not end when closed" : "exit code");
    }
    // Whether the control shows the text, now or by the deadline; else what it shows.
    testing::AssertionResult Shows(const char* name, const std::string& text) const {
        std::string shown;
        if (WaitFor([&] { return (shown = TextOf(calc[name])) == text; })) return testing::AssertionSuccess();
        return testing::AssertionFailure() << name << " shows \"" << shown << "\", not \"" << text << "\"";
    }
    // Whether the field's text is drawn on the screen in one colour, ink, and nothing else shows
    // on its paper, now or once it has repainted by the deadline; else the colours it shows.
    testing::AssertionResult Inked(const char* name, DWORD ink) const {
        const COLORREF paper = GetSysColor(COLOR_WINDOW);
        std::map<DWORD, int> colours;
        if (WaitFor([&] {
                colours =
                    InkColours(ClientPixels(calc[name]), Rgb(GetRValue(paper), GetGValue(paper), GetBValue(paper)));
                return colours.size() == 1 && colours.begin()->first == ink;
            }))
            return testing::AssertionSuccess();
        auto failure = testing::AssertionFailure() << name << " is not drawn in " << Hex(ink) << " alone; it shows";
        if (colours.empty()) failure << " no ink";
        for (const auto& [colour, count] : colours) failure << " " << Hex(colour) << " x " << count;
        return failure;
    }
    static std::string Hex(DWORD colour) {
        char text[16];
        std::snprintf(text, sizeof text, "#%06lx", static_cast<unsigned long>(colour));
        return text;
    }
};
