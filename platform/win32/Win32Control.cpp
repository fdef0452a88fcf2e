#include "Win32Control.h"

#include <stdexcept>

#include "Win32Text.h"
#include "platform/ErrorBoundary.h"

// Each control's window procedure is replaced by ControlProc, and its peer kept in the window's
// user data: both are read from the process's own copy of the window, where a window property
// or a common-controls subclass (a property underneath) costs a trip to the window server on
// some systems for every message the control gets, painting included.

TWin32ControlPeer::~TWin32ControlPeer() {
    if (FHandle) DestroyWindow(FHandle);
}

void TWin32ControlPeer::CreateHandle(HWND parent, int id, UINT dpi, const wchar_t* className, DWORD style,
                                     DWORD exStyle, const wchar_t* text) {
    FDpi = dpi;
    const TControl& c = FControl;
    FHandle = CreateWindowExW(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, Scale(c.Left(), dpi),
                              Scale(c.Top(), dpi), Scale(c.Width(), dpi), Scale(c.Height(), dpi), parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (!FHandle) throw std::runtime_error("cannot create the " + Narrow(className) + " control " + c.Name());
    SetWindowLongPtrW(FHandle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    FClassProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(FHandle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TWin32ControlPeer::ControlProc)));
    FFont.Assign(c.Font().Desc(), dpi);
    SendMessageW(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(FFont.Handle()), FALSE);
}

void TWin32ControlPeer::ApplyDpi(UINT dpi) {
    FDpi = dpi;
    const TControl& c = FControl;
    FFont.Assign(c.Font().Desc(), dpi);
    SendMessageW(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(FFont.Handle()), TRUE);
    SetWindowPos(FHandle, nullptr, Scale(c.Left(), dpi), Scale(c.Top(), dpi), Scale(c.Width(), dpi),
                 Scale(c.Height(), dpi), SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWin32ControlPeer::FontChanged() {
    if (!FHandle) return;
    // The font's colour is read from the component at WM_CTLCOLOR*, after the repaint.
    FFont.Assign(FControl.Font().Desc(), FDpi);
    SendMessageW(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(FFont.Handle()), FALSE);
    InvalidateRect(FHandle, nullptr, TRUE);
}

HBRUSH TWin32ControlPeer::Colors(HDC dc) {
    const TColor background = BackgroundOf(FControl);
    SetTextColor(dc, InkOf(FControl.Font().Color(), background));
    SetBkColor(dc, ColorRefOf(background));
    return BrushOf(background);
}

TWin32ControlPeer* TWin32ControlPeer::PeerOf(HWND control) {
    // Ours only: anything else in a window (a list's drop-down) has no peer.
    if (!control || GetWindowLongPtrW(control, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&ControlProc))
        return nullptr;
    return reinterpret_cast<TWin32ControlPeer*>(GetWindowLongPtrW(control, GWLP_USERDATA));
}

bool TWin32ControlPeer::Reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
        case WM_COMMAND:
            if (TWin32ControlPeer* peer = PeerOf(reinterpret_cast<HWND>(lp))) {
                peer->Command(HIWORD(wp));
                result = 0;
                return true;
            }
            return false;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            if (TWin32ControlPeer* peer = PeerOf(reinterpret_cast<HWND>(lp))) {
                result = reinterpret_cast<LRESULT>(peer->Colors(reinterpret_cast<HDC>(wp)));
                return true;
            }
            return false;
        default: return false;
    }
}

LRESULT TWin32ControlPeer::Default(UINT msg, WPARAM wp, LPARAM lp) {
    return CallWindowProcW(FClassProc, FHandle, msg, wp, lp);
}

LRESULT CALLBACK TWin32ControlPeer::ControlProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* peer = reinterpret_cast<TWin32ControlPeer*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!peer) return DefWindowProcW(hwnd, msg, wp, lp);
    if (msg == WM_NCDESTROY) {
        // The control is going: its class's procedure has the last word, and the peer no handle.
        const WNDPROC classProc = peer->FClassProc;
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(classProc));
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        peer->FHandle = nullptr;
        return CallWindowProcW(classProc, hwnd, msg, wp, lp);
    }
    LRESULT result = 0;
    Guarded([&] {
        if (!Reflect(msg, wp, lp, result)) result = peer->Message(msg, wp, lp);
    });
    return result;
}
