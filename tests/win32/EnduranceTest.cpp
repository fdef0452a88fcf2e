// The program under abuse from outside: a paste far beyond any level's length, and its window
// closed while one of its dialogs is still open.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "Dialog.h"
#include "RunningProgram.h"
#include "platform/win32/Win32Text.h"

namespace {

struct Endurance : RunningProgram {
    static bool Inside(const RECT& inner, const RECT& outer) {
        return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
               inner.bottom <= outer.bottom;
    }
};

TEST_F(Endurance, AHundredThousandCharacterPasteGivesTheErrorBoxPromptly) {
    const std::string digits(100000, '7');
    SetClipboardText(Widen(digits));
    Key(VK_HOME);
    Chord(VK_SHIFT, VK_END);
    const auto start = std::chrono::steady_clock::now();
    Chord(VK_SHIFT, VK_INSERT);
    HWND box = program.WaitForPopup("#32770");
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    std::printf("the error box for a 100,000-character paste came after %lld ms\n", static_cast<long long>(ms));
    ASSERT_NE(box, nullptr) << "no error box by the deadline; the field holds "
                            << SendMessageW(calc["Edit1"], WM_GETTEXTLENGTH, 0, 0) << " characters";
    // The field took the text whole, and the box quotes all of it.
    EXPECT_EQ(SendMessageW(calc["Edit1"], WM_GETTEXTLENGTH, 0, 0), 100000);
    const TDialog items = ReadDialog(box);
    ASSERT_NE(items.TextItem, nullptr) << "no message in the box";
    const std::string& message = items.Text;
    EXPECT_TRUE(message == "'" + digits + "' is not a valid integer value.")
        << message.size() << " characters: " << message.substr(0, 20) << "..."
        << message.substr(message.size() - std::min<std::size_t>(message.size(), 40));
    EXPECT_NE(items.IconItem, nullptr) << "no stop icon";
    ASSERT_EQ(items.Buttons.size(), 1u) << "not one button";
    const HWND ok = items.Buttons.front();
    EXPECT_EQ(GetDlgCtrlID(ok), IDOK);
    EXPECT_EQ(items.ButtonTexts.front(), "OK");

    // The box, and its OK button in it, lie wholly in the screen's work area.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTOPRIMARY), &monitor);
    RECT boxPlace{}, okPlace{};
    GetWindowRect(box, &boxPlace);
    GetWindowRect(ok, &okPlace);
    const RECT client = ClientOnScreen(box);
    std::printf("the box is %ld x %ld\n", boxPlace.right - boxPlace.left, boxPlace.bottom - boxPlace.top);
    const RECT& work = monitor.rcWork;
    EXPECT_TRUE(Inside(boxPlace, work)) << "box " << boxPlace.left << "," << boxPlace.top << " to " << boxPlace.right
                                        << "," << boxPlace.bottom << "; work area " << work.right << "x" << work.bottom;
    EXPECT_TRUE(IsWindowVisible(ok));
    EXPECT_TRUE(Inside(okPlace, client)) << "OK outside the box's client area";
    EXPECT_TRUE(Inside(okPlace, work)) << "OK off the work area";
    SaveScreenshot(box, "long-paste-error-" + std::to_string(TestDpi()));

    Key(VK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return program.Popups("#32770").empty(); })) << Describe(program.Dialogs());
    ASSERT_TRUE(WaitFor([&] { return IsWindowEnabled(window) != FALSE; })) << "the window stayed disabled";
    Key(VK_HOME);
    Chord(VK_SHIFT, VK_END);
    Type("5");
    EXPECT_TRUE(Shows("Edit1", "5"));
    EXPECT_TRUE(Shows("Edit3", "100921329"));
    ASSERT_TRUE(program.TookAllInput());
    EXPECT_EQ(Describe(program.Dialogs()), "") << "a dialog opened";
}

TEST(Closing, WhileADialogIsOpenEndsTheProgramCleanly) {
    // The window told to close as a task manager tells it, while it is disabled under its dialog.
    // (The system's close command, WM_SYSCOMMAND, does nothing to a disabled window: there the
    // dialog is to be answered first.)
    const struct {
        int Line;
        const char* Dialog;
        WORD Key;  // what opens the dialog, typed at the end of the initial level "0"
    } cases[] = {{__LINE__, "digits-only", 'A'}, {__LINE__, "error box", VK_BACK}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.Line << ": " << c.Dialog);
        TProgram program;
        TCalculator calc(program.Window());
        ASSERT_TRUE(WaitFor([&] { return program.Focus() == calc["Edit1"]; })) << "the initial level has no focus";
        Key(VK_END);
        Key(c.Key);
        ASSERT_NE(program.WaitForPopup("#32770"), nullptr) << "no dialog";
        ASSERT_FALSE(IsWindowEnabled(program.Window())) << "the window takes input while the dialog is open";
        const DWORD code = program.Close();
        std::printf("%s, closed: exit code %lu\n", c.Dialog, static_cast<unsigned long>(code));
        EXPECT_EQ(code, 0u) << (code == STILL_ACTIVE ? "still running" : "exit code");
    }
}

}  // namespace
