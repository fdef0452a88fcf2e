#include "Win32ComboBox.h"

#include "Win32Text.h"

void TWin32ComboBoxPeer::Create(HWND parent, int id, UINT dpi) {
    CreateHandle(parent, id, dpi, L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, L"");
    for (const std::string& item : FBox.Items())
        SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
    FitHeights();
    ItemIndexChanged();
}

void TWin32ComboBoxPeer::ApplyDpi(UINT dpi) {
    TWin32ControlPeer::ApplyDpi(dpi);
    FitHeights();
}

// A combo box's window height is the closed field's; its selection field follows the font. Size
// the field so the closed box is exactly the component's height, and the list open below it.
void TWin32ComboBoxPeer::FitHeights() {
    const UINT dpi = Dpi();
    const HWND h = Handle();
    SendMessageW(h, CB_SETITEMHEIGHT, 0, Scale(FBox.ItemHeight(), dpi));
    RECT r{};
    GetWindowRect(h, &r);
    const int frame = (r.bottom - r.top) - static_cast<int>(SendMessageW(h, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
    SendMessageW(h, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), Scale(FBox.Height(), dpi) - frame);
    const int entries = static_cast<int>(FBox.Items().size());
    SetWindowPos(h, nullptr, 0, 0, Scale(FBox.Width(), dpi),
                 Scale(FBox.Height(), dpi) + entries * Scale(FBox.ItemHeight(), dpi) + Scale(4, dpi),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWin32ComboBoxPeer::ItemIndexChanged() { SendMessageW(Handle(), CB_SETCURSEL, FBox.ItemIndex(), 0); }

void TWin32ComboBoxPeer::Command(WORD code) {
    if (code == CBN_SELCHANGE) FBox.UserSelected(static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0)));
}
