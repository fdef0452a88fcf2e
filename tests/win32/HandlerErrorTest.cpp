// Handlers that throw, on the real backend in this process: the messages that reach them come
// through the window's own message loop, the error box shows what was thrown, and the loop goes
// on with the messages after it.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include "Dialog.h"
#include "InProcessWindow.h"
#include "Program.h"
#include "platform/Application.h"
#include "platform/IntegerText.h"
#include "platform/win32/Win32Form.h"
#include "platform/win32/Win32MessageLoop.h"
#include "ui/Unit1.h"

namespace {

// Answers, from a thread of its own, the one box the test thread is to show: records its caption
// and message, presses its OK button, then ends the test thread's message loop (also when no box
// came by the deadline).
class TBoxAnswerer {
public:
    explicit TBoxAnswerer(DWORD thread) : FThread(thread), FWorker([this] { Watch(); }) {}
    ~TBoxAnswerer() { FWorker.join(); }
    // After the loop ended: what the box showed, "caption | message", or empty.
    const std::string& Seen() const { return FSeen; }

private:
    void Watch() {
        // Only the test thread shows windows in this process: a dialog of the process is its box.
        if (HWND box = WaitForTopLevel(GetCurrentProcessId(), "#32770")) {
            const TDialog shown = ReadDialog(box);
            FSeen = shown.Caption + " | " + shown.Text;
            // Returns once the box has ended its own loop.
            SendMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
        }
        PostThreadMessageW(FThread, WM_QUIT, 0, 0);
    }
    DWORD FThread;
    std::string FSeen;
    std::thread FWorker;
};

struct HandlerErrors : InProcessWindow {
    // Posts the message and runs the window's message loop over it: to the end of the box it is
    // to bring, or else to the end of what was posted. What the box showed, or empty.
    std::string Deliver(HWND to, UINT msg, WPARAM wp, bool box) {
        PostMessageW(to, msg, wp, 1);
        if (!box) {
            PostQuitMessage(0);
            RunMessageLoop(window);
            return {};
        }
        TBoxAnswerer answerer(GetCurrentThreadId());
        RunMessageLoop(window);
        return answerer.Seen();
    }
};

// A handler that throws the first time it runs and does its usual work after.
template <class... Args>
std::function<void(Args...)> ThrowingOnce(std::function<void(Args...)> usual, std::function<void()> raise) {
    auto thrown = std::make_shared<bool>(false);
    return [=](Args... args) {
        if (!*thrown) {
            *thrown = true;
            raise();
        }
        if (usual) usual(args...);
    };
}

TEST_F(HandlerErrors, ShowTheErrorBoxAndTheLoopGoesOn) {
    const auto runtime = [] { throw std::runtime_error("the handler failed"); };
    const auto convert = [] { throw EConvertError("'q' is not a valid integer value"); };
    Form1->Edit1->OnKeyPress = ThrowingOnce<TObject*, TChar&>(Form1->Edit1->OnKeyPress, runtime);
    Form1->Edit2->OnChange = ThrowingOnce<TObject*>(Form1->Edit2->OnChange, convert);
    Form1->ComboBox1->OnChange = ThrowingOnce<TObject*>(Form1->ComboBox1->OnChange, runtime);
    const HWND edit1 = HandleOf(Form1->Edit1), edit2 = HandleOf(Form1->Edit2), mode = HandleOf(Form1->ComboBox1);
    SendMessageW(edit1, EM_SETSEL, 1, 1);
    SendMessageW(edit2, EM_SETSEL, 0, -1);

    const std::string title = ApplicationTitle;
    const struct {
        int Line;
        HWND To;
        UINT Message;
        WPARAM Param;
        std::string Box;  // empty: none
        std::string Initial, Target, Experience;
        int Mode;
    } steps[] = {
        // The key-press handler throws: the character is not typed.
        {__LINE__, edit1, WM_CHAR, L'5', title + " | the handler failed.", "0", "110", "0", 0},
        {__LINE__, edit1, WM_CHAR, L'5', "", "05", "110", "100921329", 0},
        // The change handler throws a conversion error: the text stays, nothing is worked out.
        {__LINE__, edit2, WM_CHAR, L'9', title + " | 'q' is not a valid integer value.", "05", "9", "100921329", 0},
        // A selection with the keyboard whose handler throws, then one back that works out 5 to 9.
        {__LINE__, mode, WM_KEYDOWN, VK_DOWN, title + " | the handler failed.", "05", "9", "100921329", 1},
        {__LINE__, mode, WM_KEYDOWN, VK_UP, "", "05", "9", "1877", 0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.Line);
        EXPECT_EQ(Deliver(s.To, s.Message, s.Param, !s.Box.empty()), s.Box);
        EXPECT_EQ(Form1->Edit1->Text(), s.Initial);
        EXPECT_EQ(Form1->Edit2->Text(), s.Target);
        EXPECT_EQ(Form1->Edit3->Text(), s.Experience);
        EXPECT_EQ(Form1->ComboBox1->ItemIndex(), s.Mode);
        EXPECT_TRUE(IsWindow(window));
        EXPECT_TRUE(IsWindowEnabled(window)) << "left disabled after the box";
    }
}

}  // namespace
