#include "Input.h"

#include <cstdio>

#include "Poll.h"
#include "platform/win32/Win32Text.h"

namespace {

// The pause after each event of a person's key press or click, as a hand makes it. Nothing rests
// on the program having handled an event before the next comes (on a busy machine it may not
// have): its queue hands them over in the order they came.
constexpr DWORD KeyPauseMs = 15, ClickPauseMs = 30;

// How long a program may take to take a press before it is made again: far longer than any
// program here was seen to take on a loaded machine, short beside a test's deadline.
constexpr DWORD PressTakenMs = 3000;

INPUT KeyInput(WORD vk, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    // Without the extended flag these keys would come as their twins on the numeric keypad, which
    // share their scan codes.
    switch (vk) {
        case VK_INSERT:
        case VK_DELETE:
        case VK_HOME:
        case VK_END:
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN: in.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY; break;
        default: break;
    }
    return in;
}

INPUT MouseInput(DWORD flags) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    return in;
}

}  // namespace

TInput& TInput::Down(WORD vk) {
    FEvents.push_back(KeyInput(vk, false));
    return *this;
}

TInput& TInput::Up(WORD vk) {
    FEvents.push_back(KeyInput(vk, true));
    return *this;
}

TInput& TInput::Key(WORD vk) { return Down(vk).Up(vk); }

TInput& TInput::Chord(WORD modifier, WORD vk) { return Down(modifier).Key(vk).Up(modifier); }

// Each UTF-16 unit goes down and up before the next, high surrogate first: U+1F600 gives four
// events, D83D down and up, then DE00 down and up.
TInput& TInput::Character(char32_t c) {
    for (wchar_t unit : CodePointToUtf16(c))
        for (bool up : {false, true}) {
            INPUT in{};
            in.type = INPUT_KEYBOARD;
            in.ki.wScan = unit;
            in.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
            FEvents.push_back(in);
        }
    return *this;
}

TInput& TInput::Move(POINT p) {
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    INPUT move = MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
    // Absolute coordinates run from 0 to 65535 across the primary screen, so its last pixel, w -
    // 1, maps to 65535; at 1920 wide, x = 960 gives 32785.
    move.mi.dx = MulDiv(p.x, 65535, w - 1);
    move.mi.dy = MulDiv(p.y, 65535, h - 1);
    FEvents.push_back(move);
    return *this;
}

TInput& TInput::ButtonDown(bool right) {
    FEvents.push_back(MouseInput(right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN));
    return *this;
}

TInput& TInput::ButtonUp(bool right) {
    FEvents.push_back(MouseInput(right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP));
    return *this;
}

TInput& TInput::Press(bool right) { return ButtonDown(right).ButtonUp(right); }

TInput& TInput::Click(POINT p, bool right) { return Move(p).Press(right); }

UINT TInput::Send() {
    const UINT sent = FEvents.empty() ? 0 : SendInput(static_cast<UINT>(FEvents.size()), FEvents.data(), sizeof(INPUT));
    FEvents.clear();
    return sent;
}

void TInput::SendOneByOne(DWORD pauseMs) {
    for (INPUT& in : FEvents) {
        SendInput(1, &in, sizeof in);
        Sleep(pauseMs);
    }
    FEvents.clear();
}

void Key(WORD vk) { TInput().Key(vk).SendOneByOne(KeyPauseMs); }

void Chord(WORD modifier, WORD vk) { TInput().Chord(modifier, vk).SendOneByOne(KeyPauseMs); }

void Type(const std::string& text) {
    TInput in;
    // A letter's virtual key is the code of its capital, so 'a' becomes 0x41; a digit's is its own
    // character code.
    for (char c : text) in.Key(static_cast<WORD>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c));
    in.SendOneByOne(KeyPauseMs);
}

namespace {

// Whether the thread holds the mouse, as a control does from the moment it is pressed with the left
// button until the button comes up (a button or check box, a field, a list, the caption's buttons).
bool HoldsMouse(DWORD thread) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(thread, &info) && info.hwndCapture != nullptr;
}

// Whether the thread holds the mouse, or no longer holds it, by PressTakenMs.
bool HoldsMouseSoon(DWORD thread, bool holds) {
    return PollUntil([&] { return HoldsMouse(thread) == holds; }, PressTakenMs, 2);
}

// The pointer moved to the point, where it stays once the program under it has been through its
// queue. Under Wine, on a busy machine, the first press on a program that had just started was
// seen now and then to take no effect: a check box under the pointer showed itself hot but never
// had the press (30 s later it had neither the focus nor the press), or had it and did not click
// on the release. Likely what comes in late is the X server's report of where the pointer stood
// when the window came up, which would take Wine's pointer, and the press, back there. With the
// program through its queue before the press, none of some fifty such first presses needed a
// second, where one in three had; the pointer is checked all the same, and moved again if needed.
void PointAt(POINT p, HWND under) {
    for (int attempt = 1; attempt <= 5; ++attempt) {
        TInput().Move(p).SendOneByOne(ClickPauseMs);
        DWORD_PTR result = 0;
        SendMessageTimeoutW(under, WM_NULL, 0, 0, SMTO_NORMAL, PressTakenMs, &result);
        POINT at{};
        if (!GetCursorPos(&at) || (at.x == p.x && at.y == p.y)) return;
        std::printf(
            "the pointer moved to (%ld, %ld) stood at (%ld, %ld) once the program had been through its "
            "queue; moved again\n",
            p.x, p.y, at.x, at.y);
    }
}

// The left button pressed at the point and released, each time once the program under the pointer
// is seen to have taken what came before: the pointer's move, then the press, which the control
// shows by holding the mouse, then the release, after which it holds it no longer. A press or a
// release not taken is made again, as a hand does when a click did not take, and the log says so:
// only a release that follows a press clicks, so one that was slow, not lost, still makes one
// click. Each event comes apart from the next, as a hand makes them. The thread is taken before the
// press (a click may end the window under the pointer), and returned, to see the release taken.
DWORD PressTaken(POINT p) {
    const HWND under = WindowFromPoint(p);
    const DWORD thread = under ? GetWindowThreadProcessId(under, nullptr) : 0;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        PointAt(p, under);
        TInput().ButtonDown().SendOneByOne(ClickPauseMs);
        if (HoldsMouseSoon(thread, true)) break;
        std::printf("the press at (%ld, %ld) was not taken in %lu ms; pressed again\n", p.x, p.y,
                    static_cast<unsigned long>(PressTakenMs));
    }
    return thread;
}

void ReleaseTaken(POINT p, DWORD thread) {
    for (int attempt = 1; attempt <= 3; ++attempt) {
        TInput().ButtonUp().SendOneByOne(ClickPauseMs);
        if (HoldsMouseSoon(thread, false)) return;
        std::printf("the release at (%ld, %ld) was not taken in %lu ms; released again\n", p.x, p.y,
                    static_cast<unsigned long>(PressTakenMs));
    }
}

}  // namespace

void ClickAt(POINT p, bool right) {
    if (right) {
        TInput().Click(p, true).SendOneByOne(ClickPauseMs);
        return;
    }
    ReleaseTaken(p, PressTaken(p));
}

void DoubleClickAt(POINT p) {
    PressTaken(p);
    // The rest in one input call, so that the second press comes within the double-click time
    // however busy the machine is.
    TInput().ButtonUp().ButtonDown().ButtonUp().Send();
}
