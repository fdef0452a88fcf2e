// The fixture of the tests that drive the running program: it starts OrvantheCalc.exe, finds its
// window and controls, and waits for the initial level to have the focus, as it has when the
// window opens; after the test it closes the window and expects the program to end with exit
// code 0, whatever the test left open.
#pragma once

#include <gtest/gtest.h>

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
    // Whether the control shows the text, now or within the time.
    bool Shows(const char* name, const std::string& text, DWORD timeoutMs = 8000) const {
        return WaitFor([&] { return TextOf(calc[name]) == text; }, timeoutMs);
    }
};
