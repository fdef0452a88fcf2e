// The calculator program under test, driven from outside as a user would drive it: it starts the
// real OrvantheCalc.exe, finds its windows and reads what they show; Input.h sends it real keyboard
// and mouse input through the system's input queue.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "Input.h"
#include "Poll.h"

// Expected DPI of the screen the tests run on (ORV_WINE_DPI, default 96).
UINT TestDpi();
inline int Px(int length) { return MulDiv(length, static_cast<int>(TestDpi()), 96); }

// The built OrvantheCalc.exe, which stands beside the tests.
std::wstring ProgramPath();

std::string ClassOf(HWND h);
// A window's text as its owner reports it (WM_GETTEXT, so also an edit field's live text).
std::string TextOf(HWND h);
// The window's rectangle relative to its parent's client area (or the screen, for a top level).
RECT PlaceOf(HWND h);
// The window's client area on the screen.
RECT ClientOnScreen(HWND h);
std::vector<HWND> ChildrenInZOrder(HWND parent);

// How long any wait for the program gives it: far beyond what the slowest run takes (the 32-bit
// Wine under CPU emulation, beside other tests on a busy machine), so that only a hang reaches it.
constexpr DWORD Deadline = 60000;

// Polls cond until it holds, every pollMs, for up to the deadline; whether it held.
template <class Cond>
bool WaitFor(Cond cond, DWORD pollMs = 20) {
    return PollUntil(cond, Deadline, pollMs);
}

// A process's top-level windows of a class (dialogs, menus, lists), in z-order: the visible ones,
// or all that exist.
std::vector<HWND> TopLevelWindows(DWORD processId, const std::string& className, bool visibleOnly = true);
// The first visible such window, once one appears; null when none did by the deadline.
HWND WaitForTopLevel(DWORD processId, const std::string& className);

class TProgram {
public:
    // Starts the program (with arguments it is to ignore) and waits for its window.
    TProgram();
    ~TProgram();
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    HWND Window() const { return FWindow; }
    DWORD ProcessId() const { return FInfo.dwProcessId; }
    HANDLE Process() const { return FInfo.hProcess; }
    bool Running() const;
    // Waits for the process to end; its exit code, or STILL_ACTIVE after the deadline.
    DWORD WaitForExit();
    // Tells a running program's window to close, as the task manager does (which works also while
    // a dialog keeps the window disabled), and waits: the exit code, as WaitForExit gives it.
    DWORD Close();

    // Waits until the program has taken from its queue every key and click sent to it so far and
    // handled each (or has ended); false only at the deadline. What the input does at once has
    // then been done: a text it types is in its field, a dialog it opens exists (the dialog shows
    // itself a moment later). Presses a key the program ignores, F24, and waits for the program to
    // take it, through the key state this thread shares with the program's: its queue hands input
    // over in the order it came.
    bool TookAllInput() const;

    // The program's visible top-level windows other than its main window (dialogs, menus, lists).
    std::vector<HWND> Popups(const std::string& className) const;
    // The one popup of that class, once it appears; null when none did.
    HWND WaitForPopup(const std::string& className) const;
    // Every dialog the program has made, shown yet or not: after TookAllInput, also one that the
    // input has just opened.
    std::vector<HWND> Dialogs() const;
    HWND Focus() const;
    // The caret's rectangle on the screen; empty when there is none.
    RECT Caret() const;

private:
    PROCESS_INFORMATION FInfo{};
    HWND FWindow = nullptr;
    mutable bool FSharesInput = false;
};

POINT CentreOf(HWND h);
// Puts text on the clipboard, for pasting.
void SetClipboardText(const std::wstring& text);
// The clipboard's Unicode text, as a paste would take it; empty when it holds none.
std::string ClipboardText();
// Waits until the window's process has painted it and its children: none has a part awaiting a
// repaint, and two pictures of it on the screen, each after a round trip through the process's
// message loop (where Wine hands what was painted to the screen), are the same. For pictures to
// look at: a check of pixels polls for the pixels it expects instead.
void Settle(HWND window);
// Brings the window to the front so keys go to it; whether it is there.
bool Activate(HWND window);
