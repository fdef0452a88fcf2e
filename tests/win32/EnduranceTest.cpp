// The program under abuse from outside: a paste far beyond any level's length, and its window
// closed while one of its dialogs is still open.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "Calculator.h"

namespace {

struct Endurance : testing::Test {
    TProgram program;
    HWND window = program.Window();
    TCalculator calc{window};

    void SetUp() override { ASSERT_TRUE(WaitFor([&] { return program.Focus() == calc["Edit1"]; })); }
    // What the error box is made of: its message (the static that is not the icon), its stop icon
    // and its buttons.
    struct TBoxItems {
        HWND Text = nullptr, Icon = nullptr;
        std::vector<HWND> Buttons;
    };
    static TBoxItems ItemsOf(HWND dialog) {
        TBoxItems items;
        for (HWND item : ChildrenInZOrder(dialog)) {
            const std::string cls = ClassOf(item);
            const bool isStatic = lstrcmpiA(cls.c_str(), "Static") == 0;
            if (isStatic && (GetWindowLongPtrW(item, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
                items.Icon = item;
            else if (isStatic && !TextOf(item).empty())
                items.Text = item;
            else if (lstrcmpiA(cls.c_str(), "Button") == 0 && IsWindowVisible(item))
                items.Buttons.push_back(item);
        }
        return items;
    }
    static bool Inside(const RECT& inner, const RECT& outer) {
        return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
               inner.bottom <= outer.bottom;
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
    const TBoxItems items = ItemsOf(box);
    ASSERT_NE(items.Text, nullptr) << "no message in the box";
    const std::string message = TextOf(items.Text);
    EXPECT_TRUE(message == "'" + digits + "' is not a valid integer value.")
        << message.size() << " characters: " << message.substr(0, 20) << "..."
        << message.substr(message.size() - std::min<std::size_t>(message.size(), 40));
    EXPECT_NE(items.Icon, nullptr) << "no stop icon";
    ASSERT_EQ(items.Buttons.size(), 1u) << "not one button";
    const HWND ok = items.Buttons.front();
    EXPECT_EQ(GetDlgCtrlID(ok), IDOK);
    EXPECT_EQ(TextOf(ok), "OK");

    // The box, and its OK button in it, lie wholly in the screen's work area.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTOPRIMARY), &monitor);
    RECT boxPlace{}, okPlace{}, client{};
    GetWindowRect(box, &boxPlace);
    GetWindowRect(ok, &okPlace);
    GetClientRect(box, &client);
    MapWindowPoints(box, nullptr, reinterpret_cast<POINT*>(&client), 2);
    std::printf("the box is %ld x %ld\n", boxPlace.right - boxPlace.left, boxPlace.bottom - boxPlace.top);
    const RECT& work = monitor.rcWork;
    EXPECT_TRUE(Inside(boxPlace, work)) << "box " << boxPlace.left << "," << boxPlace.top << " to " << boxPlace.right
                                        << "," << boxPlace.bottom << "; work area " << work.right << "x" << work.bottom;
    EXPECT_TRUE(IsWindowVisible(ok));
    EXPECT_TRUE(Inside(okPlace, client)) << "OK outside the box's client area";
    EXPECT_TRUE(Inside(okPlace, work)) << "OK off the work area";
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
