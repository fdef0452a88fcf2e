/*
 * Builds keyboard and mouse events for SendInput and hands them over in the order they were added.
 * The calls of TInput append to one list and return the object, so they chain, and Key, Chord and
 * Click are made of the smaller steps. Send and SendOneByOne both empty the list, so the object
 * can be filled again. The free functions at the end build the list for one gesture and send it
 * with pauses.
 */
#include "Input.h"

#include "platform/win32/Win32Text.h"

namespace {

// The pause after each event of a person's key press or click, as a hand makes it. Nothing rests
// on the program having handled an event before the next comes (on a busy machine it may not
// have): its queue hands them over in the order they came.
constexpr DWORD KeyPauseMs = 15, ClickPauseMs = 30;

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

TInput& TInput::Press(bool right) {
    FEvents.push_back(MouseInput(right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN));
    FEvents.push_back(MouseInput(right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP));
    return *this;
}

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

void ClickAt(POINT p, bool right) { TInput().Click(p, right).SendOneByOne(ClickPauseMs); }
