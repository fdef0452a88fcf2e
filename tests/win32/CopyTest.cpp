// Copying a result as a player does: moving to a result field by Tab, or a double click on it,
// selects its whole number, so Ctrl+C or the context menu's Copy puts exactly its digits on the
// Windows clipboard; typing into the field changes nothing.
#include <gtest/gtest.h>

#include "Dialog.h"
#include "RunningProgram.h"

namespace {

// What stands on the clipboard before each copy: text no result can show.
const wchar_t* const Before = L"before the copy";

enum class TSelect { Tab, DoubleClick };
enum class TCopy { CtrlC, Menu };

struct Copying : RunningProgram {
    // Whether the field's selection is the whole of its text; else where it runs.
    testing::AssertionResult SelectsAll(const char* name) const {
        DWORD start = 0, end = 0;
        SendMessageW(calc[name], EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        const auto length = static_cast<DWORD>(SendMessageW(calc[name], WM_GETTEXTLENGTH, 0, 0));
        if (start == 0 && end == length) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << name << " has " << start << " to " << end << " of " << length << " characters selected";
    }
    // Whether the control has the focus; else what has it.
    testing::AssertionResult Focused(const char* name) const {
        const HWND focus = program.Focus();
        if (focus == calc[name]) return testing::AssertionSuccess();
        if (!focus) return testing::AssertionFailure() << name << " has no focus, nor has any window";
        return testing::AssertionFailure()
               << name << " has no focus: a " << ClassOf(focus) << " showing \"" << TextOf(focus) << "\" has it";
    }
    // Whether the clipboard, once it has changed since `before` (a sequence number), holds the
    // text; else what it holds. The wait opens no clipboard: while this process holds it open,
    // the program's copy cannot open it and silently copies nothing.
    static testing::AssertionResult ClipboardHolds(const std::string& text, DWORD before) {
        if (!WaitFor([&] { return GetClipboardSequenceNumber() != before; }))
            return testing::AssertionFailure()
                   << "the clipboard did not change, it still holds \"" << ClipboardText() << "\"";
        const std::string held = ClipboardText();
        if (held == text) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the clipboard holds \"" << held << "\", not \"" << text << "\"";
    }
    void Select(const char* name, TSelect how) {
        if (how == TSelect::DoubleClick) {
            // On the field's empty right part, beyond the digits at its left: there, too, a double
            // click selects the number as one word. (On a digit, the report of the pointer's move
            // that Wine's X server sends back, which may come in after the second press, would
            // stretch the selection from the number's start to that digit only.)
            RECT r{};
            GetWindowRect(calc[name], &r);
            const POINT beyondText{r.right - Px(12), (r.top + r.bottom) / 2};
            DoubleClickAt(beyondText);
            return;
        }
        // Through the tab order, as far as the field, but never round the window twice.
        for (int i = 0; i < 8 && program.Focus() != calc[name]; ++i) {
            Key(VK_TAB);
            ASSERT_TRUE(program.TookAllInput());
        }
    }
    void Copy(const char* name, TCopy how) {
        if (how == TCopy::CtrlC) {
            // The chord in one go: the program's key state then follows its queue alone, whatever
            // Wine learns of the keys from the X server in between.
            TInput().Chord(VK_CONTROL, 'C').Send();
            return;
        }
        ClickAt(CentreOf(calc[name]), true);
        ASSERT_NE(program.WaitForPopup("#32768"), nullptr) << "no context menu";
        Type("c");
        ASSERT_TRUE(WaitFor([&] { return program.Popups("#32768").empty(); })) << "the context menu stayed open";
    }
};

TEST_F(Copying, ASelectedResultCopiesWholeAndTakesNoTyping) {
    // The skill mode, so that both results hold numbers of several digits.
    Key(VK_TAB);
    Key(VK_TAB);
    ASSERT_TRUE(program.TookAllInput());
    ASSERT_TRUE(Focused("ComboBox1")) << "after two Tabs from the initial level";
    Key(VK_DOWN);
    ASSERT_TRUE(Shows("Edit3", "13209866"));
    ASSERT_TRUE(Shows("Edit4", "3361550"));

    // Each field is selected by the row's means while none of it is selected yet.
    const struct {
        int Line;
        const char* Field;
        TSelect How;
        TCopy With;
    } cases[] = {{__LINE__, "Edit3", TSelect::Tab, TCopy::CtrlC},
                 {__LINE__, "Edit4", TSelect::DoubleClick, TCopy::CtrlC},
                 {__LINE__, "Edit3", TSelect::DoubleClick, TCopy::Menu}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        const std::string shown = TextOf(calc[c.Field]);
        SetClipboardText(Before);
        const DWORD before = GetClipboardSequenceNumber();
        ASSERT_NO_FATAL_FAILURE(Select(c.Field, c.How));
        ASSERT_TRUE(program.TookAllInput());
        ASSERT_TRUE(Focused(c.Field));
        EXPECT_TRUE(SelectsAll(c.Field));
        ASSERT_NO_FATAL_FAILURE(Copy(c.Field, c.With));
        EXPECT_TRUE(ClipboardHolds(shown, before));

        // Read-only: a digit typed over the selection, and Backspace, leave the number as it was.
        Type("7");
        Key(VK_BACK);
        ASSERT_TRUE(program.TookAllInput());
        EXPECT_EQ(TextOf(calc[c.Field]), shown) << "typed into the result";
        EXPECT_EQ(Describe(program.Dialogs()), "") << "a dialog opened";
    }
}

}  // namespace
