// The program under abuse from outside: a paste far beyond any level's length, and its window
// closed while one of its dialogs is still open.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "Calculator.h"

namespace {

struct Endurance : testing::Test {
    TProgram program;
    HWND window = program.Window();
    TCalculator calc{window};

    void SetUp() override { ASSERT_TRUE(WaitFor([&] { return program.Focus() == calc["Edit1"]; })); }
    // The static text of a dialog that is not its icon.
    static std::string MessageOf(HWND dialog) {
        for (HWND item : ChildrenInZOrder(dialog))
            if (lstrcmpiA(ClassOf(item).c_str(), "Static") == 0 &&
                (GetWindowLongPtrW(item, GWL_STYLE) & SS_TYPEMASK) != SS_ICON && !TextOf(item).empty())
                return TextOf(item);
        return {};
    }
};

TEST_F(Endurance, AHundredThousandCharacterPasteGivesTheErrorBoxPromptly) {
    const std::string digits(100000, '7');
    SetClipboardText(std::wstring(digits.begin(), digits.end()));
    Key(VK_HOME);
    Chord(VK_SHIFT, VK_END);
    const auto start = std::chrono::steady_clock::now();
    Chord(VK_SHIFT, VK_INSERT);
    HWND box = program.WaitForPopup("#32770", 60000);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    std::printf("the error box for a 100,000-character paste came after %lld ms\n", static_cast<long long>(ms));
    ASSERT_NE(box, nullptr) << "no error box within a minute";
    // The field took the text whole, and the box quotes all of it.
    EXPECT_EQ(SendMessageW(calc["Edit1"], WM_GETTEXTLENGTH, 0, 0), 100000);
    const std::string message = MessageOf(box);
    EXPECT_TRUE(message == "'" + digits + "' is not a valid integer value.")
        << message.size() << " characters: " << message.substr(0, 20) << "..." << message.substr(message.size() - 40);
    SaveScreenshot(box, "long-paste-error-" + std::to_string(TestDpi()));

    Key(VK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return program.Popups("#32770").empty(); }));
    ASSERT_TRUE(WaitFor([&] { return IsWindowEnabled(window) != FALSE; }));
    Key(VK_HOME);
    Chord(VK_SHIFT, VK_END);
    Type("5");
    EXPECT_TRUE(WaitFor([&] { return TextOf(calc["Edit1"]) == "5"; }));
    EXPECT_TRUE(WaitFor([&] { return TextOf(calc["Edit3"]) == "100921329"; })) << TextOf(calc["Edit3"]);
    EXPECT_TRUE(program.Popups("#32770").empty());
}

TEST(Closing, WhileADialogIsOpenEndsTheProgramCleanly) {
    // The window told to close as a task manager tells it, while it is disabled under its dialog.
    // (The system's close command, WM_SYSCOMMAND, does nothing to a disabled window: there the
    // dialog is to be answered first.)
    const struct {
        int Line;
        const char* Dialog;
        WORD Key;  // what opens the dialog, typed at the end of the initial level "0"
        UINT Message;
        WPARAM Param;
    } cases[] = {{__LINE__, "digits-only", 'A', WM_CLOSE, 0}, {__LINE__, "error box", VK_BACK, WM_CLOSE, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.Line << ": " << c.Dialog);
        TProgram program;
        TCalculator calc(program.Window());
        ASSERT_TRUE(WaitFor([&] { return program.Focus() == calc["Edit1"]; }));
        Key(VK_END);
        Key(c.Key);
        ASSERT_NE(program.WaitForPopup("#32770"), nullptr) << "no dialog";
        ASSERT_FALSE(IsWindowEnabled(program.Window()));
        PostMessageW(program.Window(), c.Message, c.Param, 0);
        const DWORD code = program.WaitForExit(10000);
        std::printf("%s, message 0x%04x: exit code %lu\n", c.Dialog, c.Message, static_cast<unsigned long>(code));
        EXPECT_EQ(code, 0u) << (code == STILL_ACTIVE ? "still running" : "exit code");
    }
}

}  // namespace
