// The window in this process on the real backend: told that it moved to a screen of another DPI
// (Wine gives every screen one DPI, so the move itself cannot be made from outside), made with
// only the DPI services of older Windows, changed by the program, and given characters as the edit
// control and an input method deliver them.
#include <windows.h>

#include <imm.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "Dialog.h"
#include "InProcessWindow.h"
#include "Program.h"
#include "SystemColours.h"
#include "platform/Application.h"
#include "platform/Contrast.h"
#include "platform/win32/Win32Dpi.h"
#include "platform/win32/Win32Form.h"
#include "platform/win32/Win32MessageLoop.h"
#include "platform/win32/Win32Text.h"
#include "ui/Unit1.h"

// Test names and failures say which services a case used.
void PrintTo(TDpiServices s, std::ostream* os) {
    *os << (s == TDpiServices::System      ? "all the system has"
            : s == TDpiServices::Windows81 ? "Windows 8.1's"
                                           : "Windows 7's");
}

namespace {

bool QuitAtDeadlineCame = false;
void CALLBACK QuitAtDeadline(HWND, UINT, UINT_PTR, DWORD) {
    QuitAtDeadlineCame = true;
    PostQuitMessage(1);
}

struct Backend : InProcessWindow {
    void MoveToDpi(UINT dpi) {
        RECT r{};
        GetWindowRect(window, &r);
        RECT suggested{r.left + 10, r.top + 20, r.left + 10 + MulDiv(r.right - r.left, static_cast<int>(dpi), 96),
                       r.top + 20 + MulDiv(r.bottom - r.top, static_cast<int>(dpi), 96)};
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    }

    static SIZE ClientOf(HWND h) {
        RECT r{};
        GetClientRect(h, &r);
        return {r.right, r.bottom};
    }
    static RECT PlaceOf(HWND h) {
        RECT r{};
        GetWindowRect(h, &r);
        MapWindowPoints(nullptr, GetParent(h), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
};

TEST_F(Backend, DpiChangeScalesEverythingAndBack) {
    // Lengths scale rounded to the nearest pixel, halves away from zero: 57 becomes 86.
    const struct {
        UINT Dpi;
        SIZE Client;
        RECT Edit1, ComboBox2;
    } steps[] = {{144, {795, 246}, {324, 36, 324 + 86, 36 + 36}, {648, 180, 648 + 134, 180 + 36}},
                 {96, {530, 164}, {216, 24, 216 + 57, 24 + 24}, {432, 120, 432 + 89, 120 + 24}}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.Dpi);
        MoveToDpi(s.Dpi);
        const SIZE client = ClientOf(window);
        EXPECT_EQ(client.cx, s.Client.cx);
        EXPECT_EQ(client.cy, s.Client.cy);
        const RECT edit = PlaceOf(HandleOf(Form1->Edit1)), list = PlaceOf(HandleOf(Form1->ComboBox2));
        EXPECT_TRUE(EqualRect(&edit, &s.Edit1))
            << edit.left << "," << edit.top << " " << edit.right << "," << edit.bottom;
        EXPECT_TRUE(EqualRect(&list, &s.ComboBox2))
            << list.left << "," << list.top << " " << list.right << "," << list.bottom;
        // The fonts follow: 16 pixels of character height at 96 DPI, Label3 alone in bold.
        for (TControl* c : {static_cast<TControl*>(Form1->Label3), static_cast<TControl*>(Form1->Edit1),
                            static_cast<TControl*>(Form1->GroupBox1)}) {
            SCOPED_TRACE(c->Name());
            auto font = reinterpret_cast<HFONT>(SendMessageW(HandleOf(c), WM_GETFONT, 0, 0));
            LOGFONTW lf{};
            ASSERT_TRUE(GetObjectW(font, sizeof lf, &lf));
            EXPECT_STREQ(lf.lfFaceName, L"宋体");
            EXPECT_EQ(lf.lfHeight, -MulDiv(16, static_cast<int>(s.Dpi), 96));
            EXPECT_EQ(lf.lfWeight, c == Form1->Label3 ? FW_BOLD : FW_NORMAL);
        }
    }
}

// The window as Windows 7 (one DPI for every screen, no per-DPI metrics) and Windows 8.1 (a DPI
// per monitor) make it: the same exact sizes at the screen's DPI as with Windows 10's services.
struct OlderWindows : Backend, testing::WithParamInterface<TDpiServices> {
    OlderWindows() { UseDpiServices(GetParam()); }
    ~OlderWindows() override { UseDpiServices(TDpiServices::System); }
};

TEST_P(OlderWindows, SizeEverythingExactlyAtTheScreensDpi) {
    EXPECT_EQ(DpiServicesInUse(), GetParam());
    // The DPI the test's screen was given, not what the program found.
    const char* screen = std::getenv("ORV_WINE_DPI");
    const int dpi = screen ? std::atoi(screen) : 96;
    const auto px = [dpi](int length) { return MulDiv(length, dpi, 96); };
    const SIZE client = ClientOf(window);
    EXPECT_EQ(client.cx, px(530));
    EXPECT_EQ(client.cy, px(164));
    const RECT edit = PlaceOf(HandleOf(Form1->Edit1)), list = PlaceOf(HandleOf(Form1->ComboBox2));
    const RECT wantEdit{px(216), px(24), px(216) + px(57), px(24) + px(24)},
        wantList{px(432), px(120), px(432) + px(89), px(120) + px(24)};
    EXPECT_TRUE(EqualRect(&edit, &wantEdit)) << edit.left << "," << edit.top << " " << edit.right << "," << edit.bottom;
    EXPECT_TRUE(EqualRect(&list, &wantList)) << list.left << "," << list.top << " " << list.right << "," << list.bottom;
    auto font = reinterpret_cast<HFONT>(SendMessageW(HandleOf(Form1->Edit1), WM_GETFONT, 0, 0));
    LOGFONTW lf{};
    ASSERT_TRUE(GetObjectW(font, sizeof lf, &lf));
    EXPECT_EQ(lf.lfHeight, -px(16));
    // A move to another screen still rescales, with the DPI the system sends.
    const int moved = dpi * 3 / 2;
    MoveToDpi(static_cast<UINT>(moved));
    EXPECT_EQ(ClientOf(window).cx, MulDiv(530, moved, 96));
    EXPECT_EQ(ClientOf(window).cy, MulDiv(164, moved, 96));
}

INSTANTIATE_TEST_SUITE_P(Backend, OlderWindows,
                         testing::Values(TDpiServices::System, TDpiServices::Windows81, TDpiServices::Windows7),
                         [](const testing::TestParamInfo<TDpiServices>& info) {
                             switch (info.param) {
                                 case TDpiServices::System: return std::string("Windows10");
                                 case TDpiServices::Windows81: return std::string("Windows81");
                                 default: return std::string("Windows7");
                             }
                         });

TEST_F(Backend, NewSystemColoursDrawTheResultsReadableOnTheNewGround) {
    // What a field is drawn with: the ink and the ground its peer gives the field's device context.
    struct TDrawn {
        COLORREF Ink, Ground, Brush;
    };
    const auto drawn = [](HWND field) {
        const HDC dc = CreateCompatibleDC(nullptr);
        const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
            GetParent(field), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(field)));
        LOGBRUSH b{};
        GetObjectW(brush, sizeof b, &b);
        const TDrawn d{GetTextColor(dc), GetBkColor(dc), b.lbColor};
        DeleteDC(dc);
        return d;
    };
    const HWND edit3 = HandleOf(Form1->Edit3);
    Form1->Edit2->SetText("20");
    ASSERT_EQ(Form1->Edit3->Text(), "29621");
    const TDrawn light = drawn(edit3);
    EXPECT_EQ(light.Ink, RGB(0, 0, 255));
    EXPECT_EQ(light.Ground, GetSysColor(COLOR_WINDOW));
    {
        // The system draws every window again as it sets the colours.
        const THighContrastBlack colours;
        const TDrawn dark = drawn(edit3);
        EXPECT_EQ(dark.Ground, RGB(0, 0, 0));
        EXPECT_EQ(dark.Brush, RGB(0, 0, 0));
        EXPECT_GE(ContrastRatio(dark.Ink, dark.Ground), ReadableContrast) << std::hex << dark.Ink;
        EXPECT_EQ(dark.Ink, static_cast<COLORREF>(ReadableInk(clBlue, 0))) << "not the blue band's own lighter blue";
    }
    const TDrawn back = drawn(edit3);
    EXPECT_EQ(back.Ink, light.Ink);
    EXPECT_EQ(back.Ground, light.Ground);
}

TEST_F(Backend, TheMessageLoopEndsWithTheWindowWhenAModalLoopTookTheQuit) {
    // Closed while a modal loop of the system's runs, as while the caption is dragged: that loop
    // takes the quit message that the window's end posts, and ends.
    PostMessageW(window, WM_CLOSE, 0, 0);
    MSG m{};
    while (GetMessageW(&m, nullptr, 0, 0) > 0) DispatchMessageW(&m);
    ASSERT_FALSE(IsWindow(window));
    // Were the program's loop to wait for another quit message, one comes at the deadline.
    QuitAtDeadlineCame = false;
    const UINT_PTR timer = SetTimer(nullptr, 0, Deadline, QuitAtDeadline);
    RunMessageLoop(window);
    KillTimer(nullptr, timer);
    EXPECT_FALSE(QuitAtDeadlineCame) << "the loop ran on with the window gone, until the deadline";
}

TEST_F(Backend, ProgramChangesRaiseNoUserEvents) {
    // Were the native list or box to report these as the user's, a handler would rewrite Edit3.
    Form1->Edit3->SetText("5");
    Form1->ComboBox2->SetItemIndex(3);
    EXPECT_EQ(SendMessageW(HandleOf(Form1->ComboBox2), CB_GETCURSEL, 0, 0), 3);
    EXPECT_EQ(Form1->Edit3->Text(), "5") << "the multiplier ran";
    Form1->CheckBox1->SetChecked(true);
    EXPECT_EQ(SendMessageW(HandleOf(Form1->CheckBox1), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(Form1->Edit3->Text(), "5") << "the recalculation ran";
    Form1->Edit2->SetText("50");
    wchar_t text[16]{};
    GetWindowTextW(HandleOf(Form1->Edit2), text, 16);
    EXPECT_STREQ(text, L"50");
    // Edit2's own change ran the recalculation once: 0 to 50, bonus on.
    EXPECT_EQ(Form1->Edit3->Text(), "2162310");
}

TEST_F(Backend, TypedCharactersReachTheFilterWholeAndOnce) {
    // A character beyond the BMP arrives as two WM_CHARs: the filter sees one code point, and the
    // field reports one edit. A discarded character changes nothing.
    std::vector<TChar> seen;
    std::vector<std::string> edits;
    Form1->Edit1->OnKeyPress = [&](TObject*, TChar& key) {
        seen.push_back(key);
        if (key == U'x') key = 0;
    };
    Form1->Edit1->OnChange = [&](TObject*) { edits.push_back(Form1->Edit1->Text()); };
    const HWND edit = HandleOf(Form1->Edit1);
    SendMessageW(edit, WM_KEYDOWN, VK_END, 0);
    for (wchar_t unit : {L'\xD83D', L'\xDE00', L'x', L'7'}) SendMessageW(edit, WM_CHAR, unit, 1);
    EXPECT_EQ(seen, (std::vector<TChar>{U'\U0001F600', U'x', U'7'}));
    EXPECT_EQ(edits, (std::vector<std::string>{"0\U0001F600", "0\U0001F6007"}));
    wchar_t text[16]{};
    GetWindowTextW(edit, text, 16);
    EXPECT_STREQ(text,
                 L"0\xD83D\xDE00"
                 L"7");
}

TEST_F(Backend, InputMethodResultsPassTheFilterOneByOne) {
    // An input method's result string, set through the input method API and completed, reaches
    // the field as its control receives it: every character is offered to the filter in turn, as
    // the level fields' filter treats them (digits in, anything else discarded); only what passes
    // is inserted, each insertion one edit.
    std::vector<TChar> seen;
    std::vector<std::string> edits;
    Form1->Edit1->OnKeyPress = [&](TObject*, TChar& key) {
        seen.push_back(key);
        if (key < U'0' || key > U'9') key = 0;
    };
    Form1->Edit1->OnChange = [&](TObject*) { edits.push_back(Form1->Edit1->Text()); };
    const HWND edit = HandleOf(Form1->Edit1);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    SetFocus(edit);
    ASSERT_EQ(GetFocus(), edit);
    const struct {
        std::wstring Result;
        std::vector<TChar> Seen;
        std::vector<std::string> Edits;
        const wchar_t* Text;
    } cases[] = {{L"5", {U'5'}, {"05"}, L"05"},
                 {L"中", {U'中'}, {}, L"0"},
                 {L"1中2", {U'1', U'中', U'2'}, {"01", "012"}, L"012"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Narrow(c.Result));
        Form1->Edit1->SetText("0");
        SendMessageW(edit, WM_KEYDOWN, VK_END, 0);
        seen.clear();
        edits.clear();
        HIMC context = ImmGetContext(edit);
        ASSERT_NE(context, nullptr) << "no input method context";
        ImmSetOpenStatus(context, TRUE);
        ASSERT_TRUE(ImmSetCompositionStringW(context, SCS_SETSTR, const_cast<wchar_t*>(c.Result.c_str()),
                                             static_cast<DWORD>(c.Result.size() * sizeof(wchar_t)), nullptr, 0));
        ASSERT_TRUE(ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0));
        ImmReleaseContext(edit, context);
        MSG m{};
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessageW(&m);
        }
        EXPECT_EQ(seen, c.Seen);
        EXPECT_EQ(edits, c.Edits);
        wchar_t text[16]{};
        GetWindowTextW(edit, text, 16);
        EXPECT_STREQ(text, c.Text);
    }
}

// The system refuses to make one window of a class (a CBT hook cancels its creation). The program's
// start-up then ends in the error box, which names what could not be made, and exit code 1: no
// half-made window stays behind, no component keeps a peer, and nothing has ended the message
// loop before the box was read and closed.
namespace refusal {

std::wstring Refused;
bool HasRefused = false;  // only the first window of the class: the error box's are made
TDialog Box;
int Boxes = 0;

LRESULT CALLBACK Hook(int code, WPARAM wp, LPARAM lp) {
    if (code == HCBT_CREATEWND) {
        const wchar_t* name = reinterpret_cast<CBT_CREATEWNDW*>(lp)->lpcs->lpszClass;
        if (!HasRefused && HIWORD(reinterpret_cast<ULONG_PTR>(name)) && _wcsicmp(name, Refused.c_str()) == 0) {
            HasRefused = true;
            return 1;
        }
    }
    return CallNextHookEx(nullptr, code, wp, lp);
}

BOOL CALLBACK AnswerBox(HWND window, LPARAM) {
    wchar_t name[32]{};
    GetClassNameW(window, name, 32);
    if (wcscmp(name, L"#32770") != 0 || !IsWindowVisible(window)) return TRUE;
    ++Boxes;
    Box = ReadDialog(window);
    PostMessageW(window, WM_COMMAND, IDOK, 0);
    return FALSE;
}

void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD) { EnumThreadWindows(GetCurrentThreadId(), AnswerBox, 0); }

BOOL CALLBACK CountForms(HWND window, LPARAM count) {
    wchar_t name[32]{};
    GetClassNameW(window, name, 32);
    if (wcscmp(name, L"OrvantheCalcForm") == 0) ++*reinterpret_cast<int*>(count);
    return TRUE;
}

}  // namespace refusal

TEST(Creation, AWindowTheSystemCannotMakeEndsInTheErrorBoxAndCodeOne) {
    const struct {
        const wchar_t* Class;
        const char* Message;
    } cases[] = {{L"OrvantheCalcForm", "cannot create the window of Form1."},
                 {L"Static", "cannot create the STATIC control Label1."},
                 {L"Edit", "cannot create the EDIT control Edit1."},
                 {L"ComboBox", "cannot create the COMBOBOX control ComboBox1."},
                 {L"Button", "cannot create the BUTTON control GroupBox1."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Narrow(c.Class));
        refusal::Refused = c.Class;
        refusal::HasRefused = false;
        refusal::Box = {};
        refusal::Boxes = 0;
        HHOOK hook = SetWindowsHookExW(WH_CBT, refusal::Hook, nullptr, GetCurrentThreadId());
        ASSERT_NE(hook, nullptr);
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, refusal::Poll);
        TApplication app(CreateBackend());
        const int code = RunProgram([&] {
            app.Initialize();
            app.SetTitle(ApplicationTitle);
            app.CreateForm(Form1);
            app.Run();
        });
        KillTimer(nullptr, timer);
        UnhookWindowsHookEx(hook);
        EXPECT_EQ(code, 1);
        EXPECT_EQ(refusal::Boxes, 1) << "the error box showed once, and stayed until answered";
        EXPECT_EQ(refusal::Box.Caption, ApplicationTitle);
        EXPECT_EQ(refusal::Box.Text, c.Message);
        EXPECT_NE(refusal::Box.IconItem, nullptr) << "no icon";
        EXPECT_EQ(refusal::Box.ButtonTexts, std::vector<std::string>{"OK"});
        int forms = 0;
        EnumThreadWindows(GetCurrentThreadId(), refusal::CountForms, reinterpret_cast<LPARAM>(&forms));
        EXPECT_EQ(forms, 0) << "a half-made window stayed";
        for (const auto& component : Form1->Components()) {
            if (auto* control = dynamic_cast<TControl*>(component.get())) {
                EXPECT_EQ(control->Peer(), nullptr) << control->Name();
            }
        }
        MSG quit{};
        EXPECT_FALSE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the loop was told to end";
    }
}

}  // namespace
