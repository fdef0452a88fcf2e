// Key chords as the keyboard sends them, translated by the system into the characters an edit
// field receives: each row of the program's chord table, pressed for real on the window in this
// process, reaches the level field's filter as the table says, once.
#include <gtest/gtest.h>

#include <vector>

#include "InProcessWindow.h"
#include "Input.h"
#include "Program.h"
#include "platform/KeyChords.h"

namespace {

// The virtual key of a key cap on a US keyboard.
WORD VirtualKeyOf(char32_t key) {
    switch (key) {
        case KeyBackspace: return VK_BACK;
        case KeyReturn: return VK_RETURN;
        case KeyEscape: return VK_ESCAPE;
        case KeySpace: return VK_SPACE;
        case U'[': return VK_OEM_4;
        case U'\\': return VK_OEM_5;
        case U']': return VK_OEM_6;
        case U'-': return VK_OEM_MINUS;
        default: return static_cast<WORD>(key);  // letters and digits are their own keys
    }
}

bool UnderWine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

// The key pressed after each chord, which nothing acts on: once its press has been dispatched, so
// have the chord's keys and the characters they made (which are posted, and so come before the
// next input).
constexpr WORD Marker = VK_F24;
// The presses of the marker dispatched so far, and the window each went to.
int MarkersTaken = 0;
HWND MarkerWent = nullptr;

// Dispatches what arrives, as the program's loop does, until done() holds once the queue is empty
// (or the deadline passes).
template <class Done>
bool PumpUntil(Done done) {
    return WaitFor(
        [&] {
            MSG m{};
            while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
                if (m.message == WM_KEYDOWN && m.wParam == Marker) ++MarkersTaken, MarkerWent = m.hwnd;
                TranslateMessage(&m);
                DispatchMessageW(&m);
            }
            return done();
        },
        2);
}

struct Keys : InProcessWindow {};

TEST_F(Keys, EveryChordReachesTheFilterAsTheTableSays) {
    ShowWindow(window, SW_SHOWNORMAL);
    SetForegroundWindow(window);
    const HWND edit = HandleOf(Form1->Edit1);
    SetFocus(edit);
    // Keys go to the field once a key pressed now comes to it.
    const int marked = MarkersTaken;
    TInput().Key(Marker).Send();
    ASSERT_TRUE(PumpUntil([&] { return MarkersTaken > marked && GetFocus() == edit; }))
        << "the marker key went to " << MarkerWent << ", the focus is on " << GetFocus() << ", not the field " << edit;
    std::vector<TChar> seen;
    Form1->Edit1->OnKeyPress = [&](TObject*, TChar& key) {
        seen.push_back(key);
        key = 0;  // nothing reaches the text, and no box opens
    };
    for (const TChordCharacter& row : ChordCharacters()) {
        SCOPED_TRACE(testing::Message() << "key " << static_cast<unsigned>(row.Chord.Key)
                                        << (row.Chord.Ctrl ? " +Ctrl" : "") << (row.Chord.Shift ? " +Shift" : ""));
        TInput in;
        if (row.Chord.Ctrl) in.Down(VK_CONTROL);
        if (row.Chord.Shift) in.Down(VK_SHIFT);
        in.Key(VirtualKeyOf(row.Chord.Key));
        if (row.Chord.Shift) in.Up(VK_SHIFT);
        if (row.Chord.Ctrl) in.Up(VK_CONTROL);
        in.Key(Marker);
        seen.clear();
        const std::size_t events = in.Size();
        ASSERT_EQ(in.Send(), events);
        const int before = MarkersTaken;
        ASSERT_TRUE(PumpUntil([&] { return MarkersTaken > before; })) << "the keys did not come";
        TChar typed = row.Typed;
        // Windows types DEL for Ctrl+Backspace; Wine's keyboard translation types a backspace.
        if (UnderWine() && row.Chord == TKeyChord{KeyBackspace, true, false}) typed = U'\b';
        EXPECT_EQ(seen, std::vector<TChar>{typed});
    }
    EXPECT_EQ(Form1->Edit1->Text(), "0");
}

}  // namespace
