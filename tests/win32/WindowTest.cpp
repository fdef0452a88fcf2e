// The window as it opens: caption, frame, size and place, every control, the initial state, the
// order of focus and of the controls, and how it closes.
#include <gtest/gtest.h>

#include <oleacc.h>

#include "RunningProgram.h"
#include "platform/win32/Win32Text.h"

namespace {

struct Window : RunningProgram {};

std::string Describe(const TSeenControl& c) {
    return c.Class + " in " + c.Parent + " \"" + c.Text + "\" at " + std::to_string(c.Place.left) + "," +
           std::to_string(c.Place.top) + " " + std::to_string(c.Place.right - c.Place.left) + "x" +
           std::to_string(c.Place.bottom - c.Place.top);
}

TEST_F(Window, CaptionFrameSizeAndCentre) {
    SaveScreenshot(window, "window-" + std::to_string(TestDpi()));
    EXPECT_EQ(TextOf(window), Title);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto ex = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & WS_THICKFRAME) << "resizable";
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(ex & WS_EX_DLGMODALFRAME) << "no dialog frame";

    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, Px(530));
    EXPECT_EQ(client.bottom, Px(164));

    RECT r{};
    GetWindowRect(window, &r);
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    EXPECT_LE(std::abs((r.left + r.right) - sw), 1) << "not centred across";
    EXPECT_LE(std::abs((r.top + r.bottom) - sh), 1) << "not centred down";

    // The frame offers no handle to resize by, and a double click on the caption does not maximise.
    const POINT edges[] = {
        {r.right - 1, (r.top + r.bottom) / 2}, {(r.left + r.right) / 2, r.bottom - 1}, {r.right - 1, r.bottom - 1}};
    for (POINT p : edges) {
        const auto hit = SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y));
        EXPECT_TRUE(hit < HTSIZEFIRST || hit > HTSIZELAST) << "resize handle at " << p.x << "," << p.y;
    }
    POINT caption{(r.left + r.right) / 2, r.top + GetSystemMetrics(SM_CYCAPTION) / 2 + 2};
    ClickAt(caption);
    ClickAt(caption);
    Sleep(300);
    RECT after{};
    GetWindowRect(window, &after);
    EXPECT_TRUE(EqualRect(&r, &after)) << "the window changed size";
    EXPECT_FALSE(IsZoomed(window));
}

TEST_F(Window, EveryControlAtItsPlaceWithItsText) {
    for (const TSeenControl& c : calc.Unexpected()) ADD_FAILURE() << "unexpected control: " << Describe(c);
    for (const TExpectedControl& c : ExpectedControls) {
        SCOPED_TRACE(c.Name);
        HWND h = calc[c.Name];
        ASSERT_NE(h, nullptr) << "no " << c.Class << " at its place in " << c.Parent;
        EXPECT_EQ(TextOf(h), c.Text);
        EXPECT_TRUE(IsWindowVisible(h));
        EXPECT_TRUE(IsWindowEnabled(h));
    }
}

TEST_F(Window, ListsOnlyChooseAndHoldTheirEntries) {
    const struct {
        const char* Name;
        std::vector<std::string> Entries;
    } lists[] = {{"ComboBox1", {"人物升级经验", "技能升级经验"}},
                 {"ComboBox2", {"×1", "×2", "×3", "×4", "×5", "×6", "×7"}}};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.Name);
        HWND h = calc[list.Name];
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(GetWindowLongPtrW(h, GWL_STYLE) & 3, CBS_DROPDOWNLIST) << "can be typed into";
        std::vector<std::string> entries;
        const auto n = SendMessageW(h, CB_GETCOUNT, 0, 0);
        for (int i = 0; i < n; ++i) {
            std::wstring text(static_cast<std::size_t>(SendMessageW(h, CB_GETLBTEXTLEN, i, 0)) + 1, L'\0');
            text.resize(
                static_cast<std::size_t>(SendMessageW(h, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()))));
            entries.push_back(Narrow(text));
        }
        EXPECT_EQ(entries, list.Entries);
        EXPECT_EQ(SendMessageW(h, CB_GETCURSEL, 0, 0), 0);
    }
}

TEST_F(Window, InitialState) {
    EXPECT_EQ(TextOf(calc["Edit1"]), "0");
    EXPECT_EQ(TextOf(calc["Edit2"]), "110");
    EXPECT_EQ(SendMessageW(calc["CheckBox1"], BM_GETCHECK, 0, 0), BST_UNCHECKED);
    for (const char* result : {"Edit3", "Edit4"}) {
        SCOPED_TRACE(result);
        HWND h = calc[result];
        EXPECT_TRUE(GetWindowLongPtrW(h, GWL_STYLE) & ES_READONLY);
        EXPECT_EQ(TextOf(h), "0");
        // "0" in the window-text colour, nothing else.
        const COLORREF text = GetSysColor(COLOR_WINDOWTEXT), paper = GetSysColor(COLOR_WINDOW);
        const auto ink = InkColours(ClientPixels(h), Rgb(GetRValue(paper), GetGValue(paper), GetBValue(paper)));
        ASSERT_EQ(ink.size(), 1u);
        EXPECT_EQ(ink.begin()->first, Rgb(GetRValue(text), GetGValue(text), GetBValue(text)));
    }
    for (const char* level : {"Edit1", "Edit2"}) EXPECT_FALSE(GetWindowLongPtrW(calc[level], GWL_STYLE) & ES_READONLY);
}

TEST_F(Window, TabAndShiftTabFollowTheTabOrder) {
    const std::vector<std::string> order = {"Edit1", "Edit2", "ComboBox1", "CheckBox1", "Edit3", "Edit4", "ComboBox2"};
    auto focused = [&] {
        for (const TExpectedControl& c : ExpectedControls)
            if (calc[c.Name] == program.Focus()) return c.Name;
        return std::string("?");
    };
    ASSERT_TRUE(WaitFor([&] { return focused() == "Edit1"; })) << focused();
    for (std::size_t i = 1; i <= order.size(); ++i) {
        Key(VK_TAB);
        const std::string& next = order[i % order.size()];
        EXPECT_TRUE(WaitFor([&] { return focused() == next; }, 3000)) << "after Tab " << i << ": " << focused();
    }
    for (std::size_t i = order.size(); i-- > 0;) {
        Chord(VK_SHIFT, VK_TAB);
        EXPECT_TRUE(WaitFor([&] { return focused() == order[i]; }, 3000)) << "Shift+Tab: " << focused();
    }
}

TEST_F(Window, EachLabelStandsJustBeforeTheFieldItNames) {
    const struct {
        const char* Parent;
        std::vector<std::string> Children;
    } orders[] = {{"Form1", {"GroupBox1", "GroupBox2", "GroupBox3", "Label3", "ComboBox2"}},
                  {"GroupBox1", {"Label1", "Edit1", "Label2", "Edit2", "ComboBox1", "CheckBox1"}},
                  {"GroupBox2", {"Edit3"}},
                  {"GroupBox3", {"Edit4"}}};
    for (const auto& o : orders) {
        SCOPED_TRACE(o.Parent);
        HWND parent = std::string(o.Parent) == "Form1" ? window : calc[o.Parent];
        std::vector<HWND> expected;
        for (const std::string& name : o.Children) expected.push_back(calc[name]);
        EXPECT_EQ(ChildrenInZOrder(parent), expected);
    }
}

// Whether every pixel of the line from (x, y), length steps of (dx, dy), has one colour.
bool Uniform(const TPixels& p, int x, int y, int dx, int dy, int length) {
    for (int i = 1; i < length; ++i)
        if (p.At(x + i * dx, y + i * dy) != p.At(x, y)) return false;
    return true;
}

// The ink a label's caption draws in its font at the test's DPI, as a static control draws it:
// true where a pixel of the label's area is ink.
std::vector<bool> CaptionInk(const std::string& caption, bool bold, int width, int height) {
    HFONT font =
        CreateFontW(-Px(16), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"宋体");
    TCanvas canvas(width, height, RGB(255, 255, 255));
    HGDIOBJ old = SelectObject(canvas.Dc(), font);
    RECT all{0, 0, width, height};
    const std::wstring text = Widen(caption);
    DrawTextW(canvas.Dc(), text.c_str(), static_cast<int>(text.size()), &all,
              DT_LEFT | DT_EXPANDTABS | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(canvas.Dc(), old);
    DeleteObject(font);
    const TPixels drawn = canvas.Pixels();
    std::vector<bool> ink(drawn.Data.size());
    for (std::size_t i = 0; i < ink.size(); ++i) ink[i] = drawn.Data[i] != Rgb(255, 255, 255);
    return ink;
}

TEST_F(Window, FieldsAreWholeAndCaptionsLieBeneathThem) {
    // The window as it opens, then with its captions hidden.
    const std::vector<std::string> controls = {"Edit1",     "Edit2",     "Edit3",    "Edit4",
                                               "ComboBox1", "ComboBox2", "CheckBox1"};
    const std::vector<std::string> labels = {"Label1", "Label2", "Label3"};
    auto screenOf = [&](const std::string& name) {
        RECT r{};
        GetWindowRect(calc[name], &r);
        return ScreenPixels(r);
    };
    std::map<std::string, TPixels> shown, bare;
    for (const std::string& name : controls) shown[name] = screenOf(name);
    for (const std::string& name : labels) shown[name] = screenOf(name);
    for (const std::string& name : labels) ShowWindow(calc[name], SW_HIDE);
    Settle(window);
    for (const std::string& name : labels) bare[name] = screenOf(name);
    for (const std::string& name : labels) ShowWindow(calc[name], SW_SHOWNA);

    // Every field and list shows all four sides of its sunken border: each of the border's two
    // lines one colour along its whole length.
    for (const std::string& name : controls) {
        if (name == "CheckBox1") continue;
        SCOPED_TRACE(name);
        const TPixels& p = shown[name];
        const int w = p.Width, h = p.Height;
        for (int line = 0; line < 2; ++line) {
            const int from = 2, along = w - 4, down = h - 4;
            EXPECT_TRUE(Uniform(p, from, line, 1, 0, along)) << "top border, line " << line;
            EXPECT_TRUE(Uniform(p, from, h - 1 - line, 1, 0, along)) << "bottom border, line " << line;
            EXPECT_TRUE(Uniform(p, line, from, 0, 1, down)) << "left border, line " << line;
            EXPECT_TRUE(Uniform(p, w - 1 - line, from, 0, 1, down)) << "right border, line " << line;
        }
    }

    const RECT caret = program.Caret();
    // Each caption's ink is its text as its font draws it, wherever no control lies, and nothing
    // where one does.
    for (const std::string& name : labels) {
        SCOPED_TRACE(name);
        RECT label{};
        GetWindowRect(calc[name], &label);
        const TPixels& with = shown[name];
        const TPixels& without = bare[name];
        const std::vector<bool> expected = CaptionInk(TextOf(calc[name]), name == "Label3", with.Width, with.Height);
        int wrong = 0, ink = 0;
        for (int y = 0; y < with.Height; ++y)
            for (int x = 0; x < with.Width; ++x) {
                const POINT at{label.left + x, label.top + y};
                bool underControl = false;
                for (const std::string& control : controls) {
                    RECT r{};
                    GetWindowRect(calc[control], &r);
                    underControl = underControl || PtInRect(&r, at);
                }
                // The caret blinks: where it stands, the two pictures may differ.
                if (PtInRect(&caret, at)) continue;
                const bool drawn = with.At(x, y) != without.At(x, y);
                const bool caption = expected[static_cast<std::size_t>(y * with.Width + x)];
                if (underControl) {
                    if (drawn) ++wrong;
                } else {
                    if (drawn) ++ink;
                    if (drawn != caption) ++wrong;
                }
            }
        EXPECT_EQ(wrong, 0) << "pixels unlike the caption beneath the controls";
        EXPECT_GT(ink, 0) << "no caption shown";
    }
}

// The name a screen reader reads for a control, over MSAA.
std::string AccessibleName(HWND control) {
    IAccessible* acc = nullptr;
    const HRESULT got = AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                   reinterpret_cast<void**>(&acc));
    if (FAILED(got) || !acc) return "(no accessible object: " + std::to_string(got) + ")";
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    const HRESULT hr = acc->get_accName(self, &name);
    acc->Release();
    if (hr != S_OK || !name) return "(no name)";
    std::string text = Narrow(std::wstring(name, SysStringLen(name)));
    SysFreeString(name);
    return text;
}

// The system's accessible object for an edit field is named by the static text just before it in
// z-order, the caption as it reads (Wine keeps its colon), however the caption is drawn. (Wine's
// object for a drop-down list reads its selection, not a caption.)
TEST_F(Window, ScreenReadersReadTheLevelFieldsByTheirCaptions) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const struct {
        const char* Control;
        std::string Name;
    } names[] = {{"Edit1", "初始等级："}, {"Edit2", "目标等级："}};
    for (const auto& n : names) {
        EXPECT_EQ(AccessibleName(calc[n.Control]), n.Name) << n.Control;
    }
    CoUninitialize();
}

TEST_F(Window, EscAndEnterLeaveItOpen) {
    Key(VK_RETURN);  // in the initial-level field
    Key(VK_TAB);
    Key(VK_TAB);
    Key(VK_TAB);  // the check box
    Key(VK_ESCAPE);
    Sleep(500);
    EXPECT_TRUE(program.Running());
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_TRUE(program.Popups("#32770").empty()) << "a dialog opened";
    EXPECT_EQ(TextOf(calc["Edit1"]), "0");
}

TEST_F(Window, AltF4EndsTheProgramWithCodeZero) {
    Chord(VK_MENU, VK_F4);
    EXPECT_EQ(program.WaitForExit(), 0u);
}

TEST_F(Window, CloseButtonEndsTheProgramWithCodeZero) {
    RECT r{};
    GetWindowRect(window, &r);
    const int y = r.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    POINT close{-1, -1};
    for (int x = r.right - 1; x > r.right - Px(80) && close.x < 0; --x)
        if (SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) close = {x - Px(4), y};
    ASSERT_GE(close.x, 0) << "no close button on the caption";
    ClickAt(close);
    EXPECT_EQ(program.WaitForExit(), 0u);
}

}  // namespace
