// Typing into the level fields as a user does: the filter, pasting, and the error box.
#include <gtest/gtest.h>

#include <map>

#include "Dialog.h"
#include "RunningProgram.h"
#include "platform/win32/Win32Dpi.h"
#include "platform/win32/Win32Text.h"

namespace {

const char* const Message = "'' is not a valid integer value.";

// How many pixels of ink the system's message font at the test's DPI draws for text on one line.
int MessageInk(const std::wstring& text) {
    const NONCLIENTMETRICSW ncm = NonClientMetricsForDpi(TestDpi());
    HFONT font = CreateFontIndirectW(&ncm.lfMessageFont);
    TCanvas canvas(40 * static_cast<int>(text.size()) + 100, 200, RGB(255, 255, 255));
    HGDIOBJ old = SelectObject(canvas.Dc(), font);
    RECT at{10, 10, 40 * static_cast<int>(text.size()) + 100, 200};
    DrawTextW(canvas.Dc(), text.c_str(), static_cast<int>(text.size()), &at, DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(canvas.Dc(), old);
    DeleteObject(font);
    int ink = 0;
    for (const auto& [colour, count] : InkColours(canvas.Pixels(), Rgb(255, 255, 255))) ink += count;
    return ink;
}

struct Typing : RunningProgram {
    // Closes a dialog as a user does, with its button.
    void Press(HWND button) {
        ClickAt(CentreOf(button));
        EXPECT_TRUE(WaitFor([&] { return !IsWindow(GetParent(button)) || !IsWindowVisible(GetParent(button)); }))
            << "the dialog stayed open: " << Describe(program.Dialogs());
    }
};

TEST_F(Typing, FiveAfterZeroRecalculates) {
    Key(VK_END);
    Type("5");
    EXPECT_TRUE(Shows("Edit1", "05"));
    EXPECT_TRUE(Shows("Edit3", "100921329"));
    EXPECT_EQ(TextOf(calc["Edit4"]), "0");
    ASSERT_TRUE(program.TookAllInput());
    EXPECT_EQ(Describe(program.Dialogs()), "") << "a dialog opened";
}

TEST_F(Typing, KeysThatTypeNothingActNormally) {
    Key(VK_TAB);  // the target level, "110"
    Key(VK_HOME);
    Key(VK_RIGHT);
    Key(VK_LEFT);
    Key(VK_DELETE);
    EXPECT_TRUE(Shows("Edit2", "10"));
    EXPECT_TRUE(Shows("Edit3", "3578"));
    Key(VK_END);
    Key(VK_BACK);
    EXPECT_TRUE(Shows("Edit2", "1"));
    EXPECT_TRUE(Shows("Edit3", "41"));
    ASSERT_TRUE(program.TookAllInput());
    EXPECT_EQ(Describe(program.Dialogs()), "") << "a key was filtered";
}

TEST_F(Typing, ALetterShowsTheDigitsOnlyDialogOnce) {
    Key(VK_END);
    Type("a");
    HWND dialog = program.WaitForPopup("#32770");
    ASSERT_NE(dialog, nullptr) << "no dialog";
    ASSERT_TRUE(program.TookAllInput());
    EXPECT_EQ(program.Dialogs().size(), 1u) << Describe(program.Dialogs());
    EXPECT_FALSE(IsWindowEnabled(window)) << "the window takes input while the dialog is open";

    // The caption, the text and one OK button, and nothing else: no icon, no second text.
    const TDialog shown = ReadDialog(dialog);
    EXPECT_EQ(shown.Caption, Title);
    EXPECT_EQ(shown.Text, "只能输入数字");
    EXPECT_EQ(shown.IconItem, nullptr) << "the dialog shows an icon";
    EXPECT_EQ(shown.ButtonTexts, std::vector<std::string>{"OK"});
    EXPECT_EQ(shown.Others, std::vector<std::string>{}) << "more in the dialog";
    ASSERT_EQ(shown.Buttons.size(), 1u);
    const HWND button = shown.Buttons.front();

    RECT r{};
    GetWindowRect(dialog, &r);
    EXPECT_LE(std::abs(r.left + r.right - GetSystemMetrics(SM_CXSCREEN)), 1) << "not centred across";
    EXPECT_LE(std::abs(r.top + r.bottom - GetSystemMetrics(SM_CYSCREEN)), 1) << "not centred down";
    SaveScreenshot(dialog, "digits-only-" + std::to_string(TestDpi()));

    Press(button);
    EXPECT_TRUE(WaitFor([&] { return IsWindowEnabled(window) != FALSE; })) << "the window stayed disabled";
    ASSERT_TRUE(program.TookAllInput());
    EXPECT_EQ(TextOf(calc["Edit1"]), "0");
    EXPECT_EQ(TextOf(calc["Edit3"]), "0") << "recalculated";
    EXPECT_EQ(Describe(program.Dialogs()), "") << "a second dialog";
    // The field still takes digits.
    Key(VK_END);
    Type("5");
    EXPECT_TRUE(Shows("Edit3", "100921329"));
}

TEST_F(Typing, EscInALevelFieldIsATypedCharacterAndClosesNothing) {
    Key(VK_ESCAPE);
    HWND dialog = program.WaitForPopup("#32770");
    ASSERT_NE(dialog, nullptr) << "Esc did not reach the filter";
    EXPECT_EQ(ReadDialog(dialog).Caption, Title);
    Key(VK_ESCAPE);  // closes the dialog, as its close box would
    EXPECT_TRUE(WaitFor([&] { return program.Popups("#32770").empty(); })) << Describe(program.Dialogs());
    EXPECT_TRUE(WaitFor([&] { return IsWindowEnabled(window) != FALSE; })) << "the window stayed disabled";
    EXPECT_TRUE(program.Running());
    EXPECT_EQ(TextOf(calc["Edit1"]), "0");
}

TEST_F(Typing, CtrlVIsFilteredButTheMenusPasteAndShiftInsertAreNot) {
    SetClipboardText(L"12");
    Key(VK_END);
    Chord(VK_CONTROL, 'V');
    HWND dialog = program.WaitForPopup("#32770");
    ASSERT_NE(dialog, nullptr) << "Ctrl+V passed the filter";
    Key(VK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return program.Popups("#32770").empty(); })) << Describe(program.Dialogs());
    EXPECT_EQ(TextOf(calc["Edit1"]), "0");
    EXPECT_EQ(TextOf(calc["Edit3"]), "0");

    // The context menu's Paste inserts what no key could: a blank.
    SetClipboardText(L" 7");
    Key(VK_HOME);
    Chord(VK_SHIFT, VK_END);
    ClickAt(CentreOf(calc["Edit1"]), true);
    ASSERT_NE(program.WaitForPopup("#32768"), nullptr) << "no context menu";
    Type("p");
    EXPECT_TRUE(Shows("Edit1", " 7"));
    EXPECT_TRUE(WaitFor([&] { return TextOf(calc["Edit3"]) != "0"; })) << "no recalculation: Edit3 shows 0";
    ASSERT_TRUE(program.TookAllInput());
    EXPECT_EQ(Describe(program.Dialogs()), "") << "the pasted text was filtered";

    const std::string afterMenu = TextOf(calc["Edit3"]);
    SetClipboardText(L"+30");
    Key(VK_TAB);  // the target field, its text selected
    Key(VK_HOME);
    Chord(VK_SHIFT, VK_END);
    Chord(VK_SHIFT, VK_INSERT);
    EXPECT_TRUE(Shows("Edit2", "+30"));
    EXPECT_TRUE(WaitFor([&] { return TextOf(calc["Edit3"]) != afterMenu; })) << "still " << afterMenu;
    ASSERT_TRUE(program.TookAllInput());
    EXPECT_EQ(Describe(program.Dialogs()), "") << "the pasted text was filtered";
}

TEST_F(Typing, EmptyingTheInitialLevelShowsTheErrorBox) {
    Key(VK_END);
    Key(VK_BACK);
    HWND box = program.WaitForPopup("#32770");
    ASSERT_NE(box, nullptr) << "no error box";
    EXPECT_FALSE(IsWindowEnabled(window));
    EXPECT_EQ(TextOf(calc["Edit1"]), "");

    const TDialog shown = ReadDialog(box);
    EXPECT_EQ(shown.Caption, Title);
    ASSERT_EQ(shown.Text, Message);
    ASSERT_EQ(shown.ButtonTexts, std::vector<std::string>{"OK"}) << "not one OK button";
    const HWND ok = shown.Buttons.front(), text = shown.TextItem;
    EXPECT_EQ(GetDlgCtrlID(ok), IDOK);
    ASSERT_NE(shown.IconItem, nullptr) << "no icon";
    SaveScreenshot(box, "error-box-" + std::to_string(TestDpi()));

    // The whole message is on the screen: the text's area lies inside the box, and holds as much
    // ink as the message font draws for the message on one line (a word cut at the area's edge,
    // or wrapped onto a line it has no room for, is ink missing).
    RECT area{};
    GetWindowRect(text, &area);
    const RECT inside = ClientOnScreen(box);
    RECT both{};
    IntersectRect(&both, &area, &inside);
    EXPECT_TRUE(EqualRect(&both, &area)) << "the text's area is not wholly inside the box";
    // The icon on the screen is the system's stop icon, drawn on the box's own background. (The
    // box paints a moment after it shows: the screen is read until it shows all this.)
    const int message = MessageInk(Widen(Message));
    std::map<DWORD, int> colours;
    int ink = 0;
    TDialogIcon icon = TDialogIcon::None;
    WaitFor([&] {
        const TPixels shownText = ClientPixels(text);
        colours = InkColours(shownText, shownText.At(0, 0));
        ink = 0;
        for (const auto& [colour, count] : colours) ink += count;
        icon = IconShown(shown);
        return colours.size() == 1 && ink == message && icon == TDialogIcon::Stop;
    });
    EXPECT_EQ(colours.size(), 1u) << "the text is not in one colour";
    EXPECT_EQ(ink, message) << "the message is not all on the screen: pixels of ink shown, and of the message drawn";
    EXPECT_EQ(icon, TDialogIcon::Stop);

    Press(ok);
    EXPECT_TRUE(WaitFor([&] { return IsWindowEnabled(window) != FALSE; })) << "the window stayed disabled";
    ASSERT_TRUE(program.TookAllInput());
    EXPECT_EQ(Describe(program.Dialogs()), "") << "a second dialog";
    EXPECT_EQ(TextOf(calc["Edit3"]), "0") << "a result changed";
    Type("5");
    EXPECT_TRUE(Shows("Edit1", "5"));
    EXPECT_TRUE(Shows("Edit3", "100921329"));
}

}  // namespace
