#include "Player.h"

#include <algorithm>
#include <cstdio>

#include "Dialog.h"
#include "Input.h"
#include "Poll.h"
#include "platform/win32/Win32Text.h"

namespace {

// A wait polled often: most steps take a few milliseconds, and a burst has thousands.
template <class Cond>
bool Soon(Cond cond, DWORD timeoutMs) {
    return PollUntil(cond, timeoutMs, 2);
}

int Selected(HWND list) { return static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0)); }

int Length(HWND edit) { return static_cast<int>(SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0)); }

bool Selects(HWND edit, int from, int to) {
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return static_cast<int>(start) == from && static_cast<int>(end) == to;
}

}  // namespace

HWND TPlayer::Popup(const char* className, DWORD timeoutMs) const {
    HWND found = nullptr;
    Soon(
        [&] {
            const auto p = FProgram.Popups(className);
            found = p.empty() ? nullptr : p.front();
            return found != nullptr;
        },
        timeoutMs);
    return found;
}

void TPlayer::Focus(HWND control) {
    if (FProgram.Focus() == control) return;
    ClickAt(CentreOf(control));
    Soon([&] { return FProgram.Focus() == control; }, 3000);
}

void TPlayer::Place(HWND edit, int position, bool whole) {
    // Positions are in characters; the level fields hold none beyond the BMP, so a key moves by one.
    const int length = Length(edit);
    const int from = whole ? 0 : std::min(position, length), to = whole ? length : from;
    // Under load, a paste over the whole text was seen to land at the end, where the focusing click
    // had put the caret, as if Home and Shift+End had not been: the keys go again until the field
    // shows the place they make, and the run's log says when they did.
    for (int attempt = 1;; ++attempt) {
        TInput in;
        if (whole) {
            in.Key(VK_HOME);
            in.Chord(VK_SHIFT, VK_END);
        } else if (position >= length) {
            in.Key(VK_END);
        } else {
            in.Key(VK_HOME);
            for (int i = 0; i < position; ++i) in.Key(VK_RIGHT);
        }
        in.Send();
        if (Soon([&] { return Selects(edit, from, to); }, 2000) || attempt == 3) return;
        std::printf("the field did not show the selection %d-%d after its keys; sent again\n", from, to);
    }
}

bool TPlayer::Pick(const char* list, int index) {
    const HWND box = FCalc[list];
    const auto dropped = [&] { return SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0) != 0; };
    // Under Wine a click now and then reaches the open list before the list has taken the mouse,
    // and nothing happens: the list stays open with no selection made. Clicking the item again is
    // then what a user would do, and cannot raise a second selection.
    for (int attempt = 0; attempt < 3; ++attempt) {
        TInput in;
        if (!dropped()) {
            in.Click(CentreOf(box));
            in.Send();
            if (!Soon(dropped, 2000)) continue;
        }
        HWND shown = Popup("ComboLBox", 2000);
        if (!shown) continue;
        // The list is placed and scrolled a moment after it shows: wait until it keeps still.
        RECT r{}, last{};
        LRESULT top = -1, lastTop = -2;
        int still = 0;
        Soon(
            [&] {
                last = r;
                lastTop = top;
                r = ClientOnScreen(shown);
                top = SendMessageW(shown, LB_GETTOPINDEX, 0, 0);
                still = EqualRect(&r, &last) && top == lastTop && r.bottom > r.top ? still + 1 : 0;
                if (still < 3) Sleep(8);
                return still >= 3;
            },
            1000);
        const int item = static_cast<int>(SendMessageW(shown, LB_GETITEMHEIGHT, 0, 0));
        in.Click({(r.left + r.right) / 2, r.top + item * (index - static_cast<int>(top)) + item / 2});
        in.Send();
        if (Soon([&] { return !dropped(); }, 1500)) return true;
    }
    return false;
}

model::Dialog TPlayer::Answer(HWND dialog) {
    const TDialog shown = ReadDialog(dialog);
    // The error box is the dialog with an icon beside its message.
    const model::Dialog seen{shown.IconItem != nullptr, shown.Caption, shown.Text};
    Activate(dialog);
    TInput in;
    in.Key(VK_RETURN);
    in.Send();
    Soon([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 5000);
    return seen;
}

std::vector<model::Dialog> TPlayer::Play(const model::Action& a, const std::vector<model::Dialog>& expected,
                                         const model::Visible& after) {
    using model::ActionKind;
    TInput in;
    HWND field = FCalc[a.Field == 0 ? "Edit1" : "Edit2"];
    switch (a.Kind) {
        case ActionKind::Type:
            Focus(field);
            Place(field, a.Position, false);
            if (a.Character >= U'0' && a.Character <= U'9') in.Key(static_cast<WORD>(a.Character));
            else if (a.Character == 8) in.Key(VK_BACK);
            else if (a.Character == 13) in.Key(VK_RETURN);
            else in.Character(a.Character);
            break;
        case ActionKind::Delete:
            Focus(field);
            Place(field, a.Position, false);
            in.Key(VK_DELETE);
            break;
        case ActionKind::Paste:
            SetClipboardText(Widen(a.Text));
            Focus(field);
            Place(field, a.Position, a.Replace);
            in.Chord(VK_SHIFT, VK_INSERT);
            break;
        case ActionKind::Mode: Pick("ComboBox1", a.Index); break;
        case ActionKind::Factor: Pick("ComboBox2", a.Index); break;
        case ActionKind::Bonus: ClickAt(CentreOf(FCalc["CheckBox1"])); break;
    }
    in.Send();

    std::vector<model::Dialog> seen;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        HWND dialog = Popup("#32770", 5000);
        if (!dialog) break;
        seen.push_back(Answer(dialog));
    }
    Soon([&] { return Shown(after) == after; }, expected.empty() ? 3000 : 1000);
    // A dialog the model did not expect, answered so that the run can report it and go on.
    for (HWND dialog : FProgram.Popups("#32770")) seen.push_back(Answer(dialog));
    return seen;
}

model::Visible TPlayer::Shown(const model::Visible& colours) const {
    model::Visible v = colours;
    v.Initial = TextOf(FCalc["Edit1"]);
    v.Target = TextOf(FCalc["Edit2"]);
    v.Mode = Selected(FCalc["ComboBox1"]);
    v.Bonus = SendMessageW(FCalc["CheckBox1"], BM_GETCHECK, 0, 0) == BST_CHECKED;
    v.Experience = TextOf(FCalc["Edit3"]);
    v.Reputation = TextOf(FCalc["Edit4"]);
    v.Factor = Selected(FCalc["ComboBox2"]);
    return v;
}

model::Colour TPlayer::InkOf(HWND field) const {
    const COLORREF paper = GetSysColor(COLOR_WINDOW), text = GetSysColor(COLOR_WINDOWTEXT);
    const auto ink = InkColours(ClientPixels(field), Rgb(GetRValue(paper), GetGValue(paper), GetBValue(paper)));
    if (ink.size() != 1) return model::Colour::Other;
    const DWORD c = ink.begin()->first;
    if (c == Rgb(GetRValue(text), GetGValue(text), GetBValue(text))) return model::Colour::Default;
    if (c == Rgb(0, 0, 255)) return model::Colour::Blue;
    if (c == Rgb(0, 128, 0)) return model::Colour::Green;
    if (c == Rgb(255, 0, 0)) return model::Colour::Red;
    return model::Colour::Other;
}

model::Visible TPlayer::ShownWithColours(const model::Visible& expected) const {
    model::Visible v;
    // A field repaints a moment after its colour changed.
    Soon(
        [&] {
            v = Shown(expected);
            v.ExperienceColour = InkOf(FCalc["Edit3"]);
            v.ReputationColour = InkOf(FCalc["Edit4"]);
            return v == expected;
        },
        2000);
    return v;
}
