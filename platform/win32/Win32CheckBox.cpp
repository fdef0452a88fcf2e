/*
 * Copies the component's caption and state into a native button and passes clicks back.
 */
#include "Win32CheckBox.h"

#include "Win32Text.h"

void TWin32CheckBoxPeer::Create(HWND parent, int id, UINT dpi) {
    CreateHandle(parent, id, dpi, L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 0, Widen(FBox.Caption()).c_str());
    CheckedChanged();
}

void TWin32CheckBoxPeer::CaptionChanged() { SetWindowTextW(Handle(), Widen(FBox.Caption()).c_str()); }

void TWin32CheckBoxPeer::CheckedChanged() {
    SendMessageW(Handle(), BM_SETCHECK, FBox.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TWin32CheckBoxPeer::Command(WORD code) {
    // BS_AUTOCHECKBOX has already toggled the button when BN_CLICKED arrives, so this reads the
    // new state.
    if (code == BN_CLICKED) FBox.UserClicked(SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED);
}
