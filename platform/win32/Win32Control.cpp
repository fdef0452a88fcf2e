#include "Win32Control.h"

#include <commctrl.h>

#include "platform/ErrorBoundary.h"

namespace {
// Marks our own controls; anything else in a window (a list's drop-down) has no peer.
const wchar_t* const PeerProperty = L"OrvantheCalc.Peer";
}  // namespace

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
    SetPropW(FHandle, PeerProperty, this);
    SetWindowSubclass(FHandle, SubclassProc, 1, reinterpret_cast<DWORD_PTR>(this));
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
    // A new colour only needs a repaint; WM_CTLCOLOR* reads it from the component.
    FFont.Assign(FControl.Font().Desc(), FDpi);
    SendMessageW(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(FFont.Handle()), FALSE);
    InvalidateRect(FHandle, nullptr, TRUE);
}

HBRUSH TWin32ControlPeer::Colors(HDC dc) {
    const TColor background = BackgroundOf(FControl);
    SetTextColor(dc, ColorRefOf(FControl.Font().Color()));
    SetBkColor(dc, ColorRefOf(background));
    return BrushOf(background);
}

TWin32ControlPeer* TWin32ControlPeer::PeerOf(HWND control) {
    return control ? static_cast<TWin32ControlPeer*>(GetPropW(control, PeerProperty)) : nullptr;
}

bool TWin32ControlPeer::Reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
        case WM_COMMAND:
            if (TWin32ControlPeer* peer = PeerOf(reinterpret_cast<HWND>(lp))) {
                Guarded([&] { peer->Command(HIWORD(wp)); });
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
        default:
            return false;
    }
}

LRESULT TWin32ControlPeer::Default(UINT msg, WPARAM wp, LPARAM lp) { return DefSubclassProc(FHandle, msg, wp, lp); }

LRESULT CALLBACK TWin32ControlPeer::SubclassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR data) {
    auto* peer = reinterpret_cast<TWin32ControlPeer*>(data);
    if (msg == WM_NCDESTROY) {
        RemoveWindowSubclass(hwnd, SubclassProc, 1);
        RemovePropW(hwnd, PeerProperty);
        peer->FHandle = nullptr;
        return DefSubclassProc(hwnd, msg, wp, lp);
    }
    LRESULT result = 0;
    if (Reflect(msg, wp, lp, result)) return result;
    return peer->Message(msg, wp, lp);
}
