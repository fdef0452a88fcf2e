#include "Win32Label.h"

#include "Win32Text.h"
#include "platform/Labelling.h"

void TWin32LabelPeer::Create(HWND parent, int id, UINT dpi) {
    // SS_NOPREFIX: an "&" in a caption is text, not a mnemonic.
    CreateHandle(parent, id, dpi, L"STATIC", SS_LEFT | SS_NOPREFIX, 0, Widen(Control().Caption()).c_str());
    ClipToUncovered();
}

void TWin32LabelPeer::ApplyDpi(UINT dpi) {
    TWin32ControlPeer::ApplyDpi(dpi);
    ClipToUncovered();
}

void TWin32LabelPeer::ClipToUncovered() {
    if (!Handle()) return;
    const TControl& label = Control();
    const UINT dpi = Dpi();
    // Controls stand where their peers place them: at their scaled left and top, their scaled size.
    const int left = Scale(label.Left(), dpi), top = Scale(label.Top(), dpi);
    HRGN shown = CreateRectRgn(0, 0, Scale(label.Width(), dpi), Scale(label.Height(), dpi));
    for (const TControl* c : ControlsOver(label)) {
        const int x = Scale(c->Left(), dpi) - left, y = Scale(c->Top(), dpi) - top;
        HRGN covered = CreateRectRgn(x, y, x + Scale(c->Width(), dpi), y + Scale(c->Height(), dpi));
        CombineRgn(shown, shown, covered, RGN_DIFF);
        DeleteObject(covered);
    }
    // The window owns the region from here on.
    SetWindowRgn(Handle(), shown, TRUE);
}

void TWin32LabelPeer::CaptionChanged() { SetWindowTextW(Handle(), Widen(Control().Caption()).c_str()); }

LRESULT TWin32LabelPeer::Message(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg != WM_PAINT || wp) return Default(msg, wp, lp);
    // A static paints with its parent's DC (CS_PARENTDC), which its window's region does not
    // clip: the control paints into a DC clipped to the region here instead.
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(Handle(), &ps);
    HRGN shown = CreateRectRgn(0, 0, 0, 0);
    if (GetWindowRgn(Handle(), shown) != ERROR) ExtSelectClipRgn(dc, shown, RGN_AND);
    DeleteObject(shown);
    Default(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    EndPaint(Handle(), &ps);
    return 0;
}
