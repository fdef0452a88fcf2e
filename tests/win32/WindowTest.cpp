// The window as it opens: caption, frame, size and place, every control, the initial state, the
// order of focus and of the controls, and how it closes.
#include <gtest/gtest.h>

#include <oleacc.h>

#include <map>
#include <set>

#include "Dialog.h"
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
    // Both clicks in one input call, so that they come within the double-click time however busy
    // the machine is; once the program has taken them, what they do is done.
    POINT caption{(r.left + r.right) / 2, r.top + GetSystemMetrics(SM_CYCAPTION) / 2 + 2};
    TInput().Click(caption).Click(caption).Send();
    ASSERT_TRUE(program.TookAllInput()) << "the program took no input";
    RECT after{};
    GetWindowRect(window, &after);
    EXPECT_TRUE(EqualRect(&r, &after)) << "the window changed from " << r.right - r.left << " x " << r.bottom - r.top
                                       << " at " << r.left << "," << r.top << " to " << after.right - after.left
                                       << " x " << after.bottom - after.top << " at " << after.left << "," << after.top;
    EXPECT_FALSE(IsZoomed(window)) << "maximised";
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
        const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
        EXPECT_TRUE(Inked(result, Rgb(GetRValue(text), GetGValue(text), GetBValue(text))));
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
    ASSERT_TRUE(WaitFor([&] { return focused() == "Edit1"; })) << "the focus is on " << focused();
    for (std::size_t i = 1; i <= order.size(); ++i) {
        Key(VK_TAB);
        const std::string& next = order[i % order.size()];
        EXPECT_TRUE(WaitFor([&] { return focused() == next; }))
            << "after Tab " << i << " the focus is on " << focused() << ", not " << next;
    }
    for (std::size_t i = order.size(); i-- > 0;) {
        Chord(VK_SHIFT, VK_TAB);
        EXPECT_TRUE(WaitFor([&] { return focused() == order[i]; }))
            << "after Shift+Tab the focus is on " << focused() << ", not " << order[i];
    }
}

TEST_F(Window, EachLabelStandsJustBeforeTheFieldItNames) {
    const struct {
        const char* Parent;
        std::vector<std::string> Children;
    } orders[] = {// The screen readers' live region last, where it names no control.
                  {"Form1", {"GroupBox1", "GroupBox2", "GroupBox3", "Label3", "ComboBox2", "Announcer"}},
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

// How many colours the pixels of the line from (x, y), length steps of (dx, dy), have.
std::size_t ColoursOnLine(const TPixels& p, int x, int y, int dx, int dy, int length) {
    std::set<DWORD> colours;
    for (int i = 0; i < length; ++i) colours.insert(p.At(x + i * dx, y + i * dy));
    return colours.size();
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
    const std::vector<std::string> controls = {"Edit1",     "Edit2",     "Edit3",    "Edit4",
                                               "ComboBox1", "ComboBox2", "CheckBox1"};
    const std::vector<std::string> labels = {"Label1", "Label2", "Label3"};
    std::map<std::string, RECT> places;
    for (const auto* names : {&controls, &labels})
        for (const std::string& name : *names) GetWindowRect(calc[name], &places[name]);
    auto placeOf = [&](const std::string& name) { return places[name]; };
    auto underControl = [&](POINT at) {
        for (const std::string& control : controls)
            if (PtInRect(&places[control], at)) return true;
        return false;
    };
    // The caret blinks: where it stands, two pictures may differ.
    const RECT caret = program.Caret();
    auto seen = [&](const std::string& label, int x, int y) {
        const POINT at{places[label].left + x, places[label].top + y};
        return !PtInRect(&caret, at) && !underControl(at);
    };

    // The window with its captions hidden, once it has repainted: where no control lies, each
    // caption's place shows the window's face colour alone.
    const COLORREF faceColour = GetSysColor(COLOR_BTNFACE);
    const DWORD face = Rgb(GetRValue(faceColour), GetGValue(faceColour), GetBValue(faceColour));
    std::map<std::string, TPixels> bare;
    for (const std::string& name : labels) ShowWindow(calc[name], SW_HIDE);
    std::map<std::string, std::set<DWORD>> behind;
    const bool repainted = WaitFor([&] {
        bool plain = true;
        for (const std::string& name : labels) {
            bare[name] = ScreenPixels(placeOf(name));
            behind[name].clear();
            for (int y = 0; y < bare[name].Height; ++y)
                for (int x = 0; x < bare[name].Width; ++x)
                    if (seen(name, x, y)) behind[name].insert(bare[name].At(x, y));
            plain = plain && behind[name] == std::set<DWORD>{face};
        }
        return plain;
    });
    for (const std::string& name : labels) ShowWindow(calc[name], SW_SHOWNA);
    for (const std::string& name : labels) {
        std::string colours;
        for (DWORD c : behind[name]) colours += " " + Hex(c);
        EXPECT_TRUE(behind[name] == std::set<DWORD>{face})
            << name << "'s place without it shows" << colours << ", not the face colour " << Hex(face) << " alone";
    }
    ASSERT_TRUE(repainted);

    // Then with them, once they have painted: every field and list shows all four sides of its
    // sunken border (each of the border's two lines one colour along its whole length), and each
    // caption's ink is its text as its font draws it wherever no control lies, and nothing where
    // one does.
    std::map<std::string, std::vector<bool>> expected;
    for (const std::string& name : labels)
        expected[name] = CaptionInk(TextOf(calc[name]), name == "Label3", bare[name].Width, bare[name].Height);
    std::vector<std::string> borders;
    std::map<std::string, int> wrong, ink;
    WaitFor([&] {
        borders.clear();
        for (const std::string& name : controls) {
            if (name == "CheckBox1") continue;
            const TPixels p = ScreenPixels(placeOf(name));
            const int w = p.Width, h = p.Height, from = 2, along = w - 4, down = h - 4;
            for (int line = 0; line < 2; ++line) {
                const struct {
                    const char* Side;
                    std::size_t Colours;
                } sides[] = {{"top", ColoursOnLine(p, from, line, 1, 0, along)},
                             {"bottom", ColoursOnLine(p, from, h - 1 - line, 1, 0, along)},
                             {"left", ColoursOnLine(p, line, from, 0, 1, down)},
                             {"right", ColoursOnLine(p, w - 1 - line, from, 0, 1, down)}};
                for (const auto& side : sides)
                    if (side.Colours != 1)
                        borders.push_back(name + "'s " + side.Side + " border, line " + std::to_string(line) +
                                          ", shows " + std::to_string(side.Colours) + " colours");
            }
        }
        bool captions = true;
        for (const std::string& name : labels) {
            const TPixels with = ScreenPixels(placeOf(name));
            const TPixels& without = bare[name];
            wrong[name] = ink[name] = 0;
            for (int y = 0; y < with.Height; ++y)
                for (int x = 0; x < with.Width; ++x) {
                    const POINT at{places[name].left + x, places[name].top + y};
                    if (PtInRect(&caret, at)) continue;
                    const bool drawn = with.At(x, y) != without.At(x, y);
                    if (underControl(at)) {
                        if (drawn) ++wrong[name];
                    } else {
                        if (drawn) ++ink[name];
                        if (drawn != expected[name][static_cast<std::size_t>(y * with.Width + x)]) ++wrong[name];
                    }
                }
            captions = captions && wrong[name] == 0 && ink[name] > 0;
        }
        return borders.empty() && captions;
    });
    for (const std::string& border : borders) ADD_FAILURE() << border;
    for (const std::string& name : labels) {
        EXPECT_EQ(wrong[name], 0) << name << ": pixels unlike its caption, or drawn beneath a control, of " << ink[name]
                                  << " drawn";
        EXPECT_GT(ink[name], 0) << name << ": no caption shown";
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
    // Nothing is to happen: once the program has taken the keys, what they do is done.
    ASSERT_TRUE(program.TookAllInput()) << "the program took no input";
    EXPECT_TRUE(program.Running()) << "the program ended";
    EXPECT_TRUE(IsWindowVisible(window)) << "the window is hidden";
    EXPECT_EQ(Describe(program.Dialogs()), "") << "a dialog opened";
    EXPECT_EQ(TextOf(calc["Edit1"]), "0");
}

TEST_F(Window, AltF4EndsTheProgramWithCodeZero) {
    // A key held down is lost when Wine, taking the X focus the window was given, takes the keys'
    // state from the X server: Alt would be up by the time F4 comes. Once the program has taken a
    // key, it has taken that focus too.
    ASSERT_TRUE(program.TookAllInput()) << "the program took no input";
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
