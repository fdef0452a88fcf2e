// The native control of one component: it creates the control, keeps it at the component's place
// and font for the window's DPI, and receives back the notifications and colour requests that
// Win32 sends to the control's parent, which the subclass reports to its component. Every message
// of the control's own, the notifications it reflects among them, runs inside Guarded() in its
// window procedure (as every message of the form's runs in the form's), so nothing thrown ever
// leaves through Win32.
#pragma once

#include <windows.h>

#include "Win32Graphics.h"
#include "platform/Control.h"

class TWin32ControlPeer : public TControlPeer {
public:
    explicit TWin32ControlPeer(TControl& control) : FControl(control) {}
    ~TWin32ControlPeer() override;
    TWin32ControlPeer(const TWin32ControlPeer&) = delete;
    TWin32ControlPeer& operator=(const TWin32ControlPeer&) = delete;

    HWND Handle() const { return FHandle; }
    TControl& Control() const { return FControl; }

    // Creates the native control in parent at the component's bounds and font for dpi; throws
    // when the system cannot make it.
    virtual void Create(HWND parent, int id, UINT dpi) = 0;
    // Places the control and sets its font again for a new DPI.
    virtual void ApplyDpi(UINT dpi);

    void FontChanged() override;

    // A WM_COMMAND notification code the control sent its parent.
    virtual void Command(WORD /*code*/) {}
    // WM_CTLCOLOR*: the brush to paint with, having set up dc. Default: the font's colour on the
    // form's background.
    virtual HBRUSH Colors(HDC dc);

    // For every parent window, inside its Guarded() window procedure: hands WM_COMMAND and
    // WM_CTLCOLOR* from a child to its peer.
    static bool Reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    static TWin32ControlPeer* PeerOf(HWND control);

protected:
    void CreateHandle(HWND parent, int id, UINT dpi, const wchar_t* className, DWORD style, DWORD exStyle,
                      const wchar_t* text);
    // Messages to the control itself, before its own window procedure.
    virtual LRESULT Message(UINT msg, WPARAM wp, LPARAM lp) { return Default(msg, wp, lp); }
    LRESULT Default(UINT msg, WPARAM wp, LPARAM lp);
    UINT Dpi() const { return FDpi; }

private:
    // The control's window procedure in place of its class's, which it calls for the rest.
    static LRESULT CALLBACK ControlProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

    TControl& FControl;
    HWND FHandle = nullptr;
    WNDPROC FClassProc = nullptr;
    UINT FDpi = 96;
    TWin32Font FFont;
};
