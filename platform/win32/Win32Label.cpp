#include "Win32Label.h"

#include "Win32Text.h"

void TWin32LabelPeer::Create(HWND parent, int id, UINT dpi) {
    // SS_NOPREFIX: an "&" in a caption is text, not a mnemonic.
    CreateHandle(parent, id, dpi, L"STATIC", SS_LEFT | SS_NOPREFIX, 0, Widen(Control().Caption()).c_str());
}

void TWin32LabelPeer::TextChanged() { SetWindowTextW(Handle(), Widen(Control().Caption()).c_str()); }
