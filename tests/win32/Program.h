// The calculator program under test, driven from outside as a user would drive it: it starts the
// real OrvantheCalc.exe, finds its windows and reads what they show; Input.h sends it real keyboard
// and mouse input through the system's input queue.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "Input.h"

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

// A process's visible top-level windows of a class (dialogs, menus, lists), in z-order.
std::vector<HWND> TopLevelWindows(DWORD processId, const std::string& className);
// The first such window, once one appears; null when none did within the time.
HWND WaitForTopLevel(DWORD processId, const std::string& className, DWORD timeoutMs = 8000);

// Polls cond for up to timeoutMs; true once it holds.
template <class Cond>
bool WaitFor(Cond cond, DWORD timeoutMs = 8000) {
    for (DWORD waited = 0;; waited += 20) {
        if (cond()) return true;
        if (waited >= timeoutMs) return false;
        Sleep(20);
    }
}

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
    // Waits for the process to end; its exit code, or STILL_ACTIVE after the timeout.
    DWORD WaitForExit(DWORD timeoutMs = 8000);
    // Tells a running program's window to close, as the task manager does (which works also while
    // a dialog keeps the window disabled), and waits: the exit code, as WaitForExit gives it.
    DWORD Close(DWORD timeoutMs = 10000);

    // The program's visible top-level windows other than its main window (dialogs, menus, lists).
    std::vector<HWND> Popups(const std::string& className) const;
    // The one popup of that class, once it appears; null when none did.
    HWND WaitForPopup(const std::string& className, DWORD timeoutMs = 8000) const;
    HWND Focus() const;
    // The caret's rectangle on the screen; empty when there is none.
    RECT Caret() const;

private:
    PROCESS_INFORMATION FInfo{};
    HWND FWindow = nullptr;
};

POINT CentreOf(HWND h);
// Puts text on the clipboard, for pasting.
void SetClipboardText(const std::wstring& text);
// Waits until what a window shows on the screen stops changing.
void Settle(HWND window);
// Brings the window to the front so keys go to it.
bool Activate(HWND window);
