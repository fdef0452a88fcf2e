// What a screen reader hears of the results over MSAA while the player types and picks elsewhere,
// through a WinEvent hook on the running program, as far as Wine dispatches the events: each
// action that changes results makes the program's live region say them once, after its handler,
// as one text that is also the region's accessible name; an action that changes none says nothing.
#include <gtest/gtest.h>

#include <oleacc.h>

#include <iostream>
#include <set>
#include <sstream>

#include "RunningProgram.h"
#include "platform/win32/Win32Text.h"

namespace {

// EVENT_OBJECT_LIVEREGIONCHANGED, from Windows 8 on, and so not in Windows 7's headers.
constexpr DWORD LiveRegionChanged = 0x8019;

struct THeard {
    DWORD Event;
    HWND Window;
    std::string Text;  // of a live region's window, and its accessible name, as the event came
    std::string Name;
};
std::vector<THeard>* Heard = nullptr;

std::string NameOf(HWND window, LONG object, LONG child) {
    IAccessible* acc = nullptr;
    VARIANT id{};
    if (FAILED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object), static_cast<DWORD>(child), &acc, &id)) ||
        !acc)
        return "(no accessible object)";
    BSTR name = nullptr;
    const HRESULT hr = acc->get_accName(id, &name);
    acc->Release();
    if (hr != S_OK || !name) return "(no name)";
    std::string text = Narrow(std::wstring(name, SysStringLen(name)));
    SysFreeString(name);
    return text;
}

void CALLBACK Hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (!Heard || !window) return;
    if (event == LiveRegionChanged) Heard->push_back({event, window, TextOf(window), NameOf(window, object, child)});
    else Heard->push_back({event, window, "", ""});
}

struct Announcements : RunningProgram {
    std::vector<THeard> heard;
    HWINEVENTHOOK hook = nullptr;

    void SetUp() override {
        RunningProgram::SetUp();
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        Heard = &heard;
        // Out of context: the events come to this thread's queue, each in the order it was sent.
        hook = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, Hear, program.ProcessId(), 0, WINEVENT_OUTOFCONTEXT);
        ASSERT_TRUE(hook) << "no WinEvent hook: " << GetLastError();
    }
    void TearDown() override {
        if (hook) UnhookWinEvent(hook);
        Heard = nullptr;
        CoUninitialize();
        RunningProgram::TearDown();
    }

    // The live regions' texts, in the order they were said.
    std::vector<std::string> Said() const {
        std::vector<std::string> said;
        for (const THeard& h : heard)
            if (h.Event == LiveRegionChanged) said.push_back(h.Text);
        return said;
    }
    // Whether, by the deadline, the live region has said exactly these, in order (nothing more:
    // none twice, none for an action that changed no result).
    testing::AssertionResult HasSaid(const std::vector<std::string>& expected) {
        const bool held = WaitFor([&] {
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
            return Said().size() >= expected.size();
        });
        if (held && Said() == expected) return testing::AssertionSuccess();
        std::ostringstream seen;
        for (const std::string& s : Said()) seen << " \"" << s << "\"";
        return testing::AssertionFailure()
               << "said:" << (Said().empty() ? " nothing" : seen.str()) << "; of " << heard.size() << " events";
    }
    // Each WinEvent one window sent, by its number, in order.
    std::string EventsOf(HWND window) const {
        std::ostringstream events;
        for (const THeard& h : heard)
            if (h.Window == window) events << " 0x" << std::hex << h.Event;
        return events.str();
    }
};

TEST_F(Announcements, EachChangeOfTheResultsIsSaidOnceWhereverTheFocusIs) {
    std::vector<std::string> said;
    // The initial level has the focus: "0" after its "0", then "5".
    Key(VK_END);
    Type("0");
    said.push_back("经验消耗： 100922320");
    ASSERT_TRUE(HasSaid(said)) << "after 0";
    Type("5");
    said.push_back("经验消耗： 100921329");
    ASSERT_TRUE(HasSaid(said)) << "after 5";
    // Skill mode on the mode list, by keyboard: both results, in one text.
    Key(VK_TAB);
    Key(VK_TAB);
    Key(VK_DOWN);
    said.push_back("经验消耗： 13209726，信誉消耗： 3361550");
    ASSERT_TRUE(HasSaid(said)) << "after skill mode";
    // The bonus, which skill mode ignores, says nothing: had it, it would stand before ×2's.
    Key(VK_TAB);
    Key(VK_SPACE);
    for (int i = 0; i < 3; ++i) Key(VK_TAB);
    Key(VK_DOWN);
    said.push_back("经验消耗： 26419452，信誉消耗： 6723100");
    ASSERT_TRUE(HasSaid(said)) << "after the bonus and ×2";
    EXPECT_EQ(program.Focus(), calc["ComboBox2"]) << "the focus stays where the player put it";

    // What a reader reads of the region: its name is the text said, and it is one window of the
    // program's, never focused, with no extent on the screen.
    std::set<HWND> regions;
    for (const THeard& h : heard) {
        if (h.Event != LiveRegionChanged) continue;
        regions.insert(h.Window);
        EXPECT_EQ(h.Name, h.Text) << "the region's accessible name";
    }
    ASSERT_EQ(regions.size(), 1u);
    const HWND region = *regions.begin();
    EXPECT_EQ(GetAncestor(region, GA_ROOT), window);
    EXPECT_EQ(ClassOf(region), "Static");
    RECT r{};
    GetWindowRect(region, &r);
    EXPECT_TRUE(IsRectEmpty(&r)) << "the region takes " << r.right - r.left << " x " << r.bottom - r.top << " pixels";
    std::cout << "the live region sent:" << EventsOf(region) << "\nEdit3 sent:" << EventsOf(calc["Edit3"])
              << "\nEdit4 sent:" << EventsOf(calc["Edit4"]) << "\n";
}

}  // namespace
