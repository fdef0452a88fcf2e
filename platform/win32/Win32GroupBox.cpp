#include "Win32GroupBox.h"

#include "Win32Text.h"

void TWin32GroupBoxPeer::Create(HWND parent, int id, UINT dpi) {
    // WS_EX_CONTROLPARENT lets the dialog manager's Tab walk into the framed controls;
    // WS_CLIPCHILDREN keeps the frame's painting off them.
    CreateHandle(parent, id, dpi, L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT,
                 Widen(Control().Caption()).c_str());
}

void TWin32GroupBoxPeer::CaptionChanged() { SetWindowTextW(Handle(), Widen(Control().Caption()).c_str()); }

LRESULT TWin32GroupBoxPeer::Message(UINT msg, WPARAM wp, LPARAM lp) {
    // A group box paints only its frame and caption; the window under it does not paint what the
    // box covers, as the box is a child window of its own.
    if (msg == WM_ERASEBKGND) {
        RECT r{};
        GetClientRect(Handle(), &r);
        FillRect(reinterpret_cast<HDC>(wp), &r, BrushOf(BackgroundOf(Control())));
        return 1;
    }
    return Default(msg, wp, lp);
}
