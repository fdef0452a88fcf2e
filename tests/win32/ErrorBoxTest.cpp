// The error box shown in the test's own process over the real window, read while it is open as a
// user sees it on the screen: where it stands, what it is made of, and the lines of its text in
// pixels. The test runs on a 96 and on a 144 DPI screen.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Calculator.h"
#include "Dialog.h"
#include "InProcessWindow.h"
#include "platform/win32/Win32Dpi.h"
#include "platform/win32/Win32Form.h"
#include "platform/win32/Win32Text.h"
#include "support/TextLines.h"

namespace {

// What the box showed while it was open.
struct TBoxLook {
    std::string Picture;  // the name its screenshot is saved under
    HWND Box = nullptr;
    UINT Dpi = 0;
    std::string Title, Text;
    bool Icon = false;  // the stop icon, on the screen
    std::vector<std::string> Buttons;
    RECT Place{}, Work{}, Owner{};
    RECT TextPlace{};  // the message's static, on the screen
    int LineHeight = 0;
    std::vector<std::string> Lines;  // what its text's lines show, read from the screen
};

TBoxLook* Looking = nullptr;

// Handles this thread's messages, the box's painting among them, for a moment: Wine hands what
// was painted to the screen as the thread waits for messages.
void Pump() {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    MSG m{};
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
}

TEXTMETRICW MetricsOf(HWND window, HFONT font) {
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return tm;
}

// The lines of the static's text as they are on the screen: each must be the next piece of the
// text drawn alone in the static's font and colours, all its ink inside the static.
std::vector<std::string> ReadText(HWND text, HFONT font, const RECT& place, int lineHeight) {
    const TPixels shown = ScreenPixels(place);
    const TEXTMETRICW tm = MetricsOf(text, font);
    // No line holds more characters than fit at half the average width.
    const int width = shown.Width, room = width + 4 * tm.tmMaxCharWidth;
    const auto longest = static_cast<std::size_t>(width / std::max(1, static_cast<int>(tm.tmAveCharWidth) / 2) + 1);
    return ReadLines(TextOf(text), shown.Height / lineHeight, longest, [&](int line, const std::string& piece) {
        TCanvas canvas(room, lineHeight, GetSysColor(COLOR_3DFACE));
        HGDIOBJ previous = SelectObject(canvas.Dc(), font);
        SetTextColor(canvas.Dc(), GetSysColor(COLOR_WINDOWTEXT));
        const std::wstring wide = Widen(piece);
        RECT all{0, 0, room, lineHeight};
        DrawTextW(canvas.Dc(), wide.c_str(), static_cast<int>(wide.size()), &all,
                  DT_SINGLELINE | DT_NOPREFIX | DT_EXPANDTABS);
        SelectObject(canvas.Dc(), previous);
        const TPixels drawn = canvas.Pixels();
        const DWORD paper = drawn.At(room - 1, 0);
        for (int y = 0; y < lineHeight; ++y) {
            for (int x = 0; x < width; ++x)
                if (drawn.At(x, y) != shown.At(x, line * lineHeight + y)) return false;
            for (int x = width; x < room; ++x)
                if (drawn.At(x, y) != paper) return false;
        }
        return true;
    });
}

BOOL CALLBACK FindBox(HWND h, LPARAM found) {
    if (ClassOf(h) == "#32770" && IsWindowVisible(h)) *reinterpret_cast<HWND*>(found) = h;
    return TRUE;
}

// Reads the box as it is on the screen now.
void Read(HWND box, TBoxLook& look) {
    look.Box = box;
    look.Dpi = DpiOf(box);
    GetWindowRect(box, &look.Place);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTOPRIMARY), &monitor);
    look.Work = monitor.rcWork;
    GetWindowRect(GetWindow(box, GW_OWNER), &look.Owner);
    const TDialog dialog = ReadDialog(box);
    look.Title = dialog.Caption;
    look.Icon = dialog.IconItem && IconShown(dialog) == TDialogIcon::Stop;
    look.Buttons = dialog.ButtonTexts;
    look.Lines.clear();
    if (const HWND item = dialog.TextItem) {
        look.Text = dialog.Text;
        const auto font = reinterpret_cast<HFONT>(SendMessageW(item, WM_GETFONT, 0, 0));
        look.LineHeight = MetricsOf(item, font).tmHeight;
        GetClientRect(item, &look.TextPlace);
        MapWindowPoints(item, nullptr, reinterpret_cast<POINT*>(&look.TextPlace), 2);
        if (look.LineHeight > 0) look.Lines = ReadText(item, font, look.TextPlace, look.LineHeight);
    }
}

// Whether the screen shows the box whole: its stop icon, and its text's next words on each line.
bool Whole(const TBoxLook& look) {
    return look.Icon && look.LineHeight > 0 && !look.Lines.empty() &&
           static_cast<int>(look.Lines.size()) == (look.TextPlace.bottom - look.TextPlace.top) / look.LineHeight;
}

// Once the box is open: reads it, once it has painted (or at the deadline), saves its picture, and
// closes it with its OK button.
void CALLBACK LookAtTheBox(HWND, UINT, UINT_PTR timer, DWORD) {
    TBoxLook& look = *Looking;
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindBox, reinterpret_cast<LPARAM>(&box));
    if (!box) return;
    KillTimer(nullptr, timer);
    RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const DWORD start = GetTickCount();
    for (Read(box, look); !Whole(look) && GetTickCount() - start < Deadline; Read(box, look)) Pump();
    SavePicture(ScreenPixels(look.Place), look.Picture + "-" + std::to_string(TestDpi()));
    SendMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
}

struct ErrorBox : InProcessWindow {
    void SetUp() override {
        InProcessWindow::SetUp();
        auto* peer = dynamic_cast<TWin32FormPeer*>(Form1->Peer());
        ASSERT_NE(peer, nullptr);
        peer->Show();
    }

    // Shows the error box with text as the application shows an error, and reads it while open.
    TBoxLook Show(const std::string& text, const std::string& picture) {
        TBoxLook look;
        look.Picture = picture;
        Looking = &look;
        SetTimer(nullptr, 0, 50, LookAtTheBox);
        app.Backend().ShowErrorBox(ApplicationTitle, text);
        Looking = nullptr;
        return look;
    }
};

TEST_F(ErrorBox, KeepsWithinTwoThirdsOfTheWorkAreaAndShowsWholeLines) {
    std::string words;
    while (words.size() < 100000) words += "the level text is far too long to convert; ";
    words.resize(100000);
    const std::string tail = "' is not a valid integer value.";
    std::string digits = "'";
    for (int i = 0; digits.size() < 100000 - tail.size(); ++i) digits += static_cast<char>('0' + (i * 7 + 3) % 10);
    const struct {
        int Line;
        std::string Text, FirstWords;
        bool Long;
        const char* Picture;
    } cases[] = {{__LINE__, "'' is not a valid integer value.", "'' is not a", false, "error-box-short"},
                 {__LINE__, words, "the level text is", true, "error-box-words"},
                 {__LINE__, digits + tail, digits.substr(0, 11), true, "error-box-digits"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.Line << ": " << c.Text.size() << " characters");
        const TBoxLook look = Show(c.Text, c.Picture);
        ASSERT_NE(look.Box, nullptr) << "no error box";
        EXPECT_EQ(look.Dpi, TestDpi());
        EXPECT_EQ(look.Title, ApplicationTitle);
        EXPECT_TRUE(look.Text == c.Text) << "the static does not hold the whole text: " << look.Text.size()
                                         << " characters";
        EXPECT_TRUE(look.Icon) << "no stop icon";
        EXPECT_EQ(look.Buttons, std::vector<std::string>{"OK"});

        // Within two thirds of the work area each way, on it, over the window.
        const int width = look.Place.right - look.Place.left, height = look.Place.bottom - look.Place.top;
        const int workWidth = look.Work.right - look.Work.left, workHeight = look.Work.bottom - look.Work.top;
        std::printf("box %d x %d at %ld,%ld on a work area of %d x %d at %u DPI\n", width, height, look.Place.left,
                    look.Place.top, workWidth, workHeight, look.Dpi);
        EXPECT_LE(width, workWidth * 2 / 3);
        EXPECT_LE(height, workHeight * 2 / 3);
        EXPECT_TRUE(look.Place.left >= look.Work.left && look.Place.top >= look.Work.top &&
                    look.Place.right <= look.Work.right && look.Place.bottom <= look.Work.bottom);
        EXPECT_LE(std::abs((look.Place.left + look.Place.right) - (look.Owner.left + look.Owner.right)), 2);
        EXPECT_LE(std::abs((look.Place.top + look.Place.bottom) - (look.Owner.top + look.Owner.bottom)), 2);

        // Whole lines: the static is as high as a number of its font's lines, one if the text is
        // short, as many as fit if it is long (20 at most); each shows the next words of the text
        // whole, from its first words on.
        ASSERT_GT(look.LineHeight, 0) << "no text in the box";
        const int textHeight = look.TextPlace.bottom - look.TextPlace.top;
        EXPECT_EQ(textHeight % look.LineHeight, 0) << textHeight << " pixels high, lines of " << look.LineHeight;
        const int lines = textHeight / look.LineHeight;
        std::printf("%d lines of %d pixels shown, %ld pixels wide; read: \"%s\"...\n", lines, look.LineHeight,
                    look.TextPlace.right - look.TextPlace.left, look.Lines.empty() ? "" : look.Lines.front().c_str());
        EXPECT_TRUE(lines >= 1 && lines <= 20) << lines;
        if (c.Long) EXPECT_TRUE(lines == 20 || height + look.LineHeight > workHeight * 2 / 3) << lines << " lines";
        else EXPECT_EQ(lines, 1);
        EXPECT_EQ(static_cast<int>(look.Lines.size()), lines)
            << "line " << look.Lines.size() + 1 << " shows no next words whole";
        ASSERT_FALSE(look.Lines.empty());
        EXPECT_EQ(look.Lines.front().substr(0, c.FirstWords.size()), c.FirstWords);
    }
}

}  // namespace
