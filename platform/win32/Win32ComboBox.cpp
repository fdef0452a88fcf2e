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
    const int entries = static_cast<int>(FBox.Items().size());
    const int height = Scale(FBox.Height(), dpi), item = Scale(FBox.ItemHeight(), dpi);
    SendMessageW(h, CB_SETITEMHEIGHT, 0, item);
    SetWindowPos(h, nullptr, 0, 0, Scale(FBox.Width(), dpi), height + entries * item + Scale(4, dpi),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Systems differ in what CB_GETITEMHEIGHT gives back for what CB_SETITEMHEIGHT set: correct
    // the value we set by what the box measures.
    auto field = static_cast<int>(SendMessageW(h, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
    for (int attempt = 0; attempt < 3; ++attempt) {
        RECT r{};
        GetWindowRect(h, &r);
        const int off = height - (r.bottom - r.top);
        if (off == 0) break;
        field += off;
        SendMessageW(h, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
    }
}

void TWin32ComboBoxPeer::ItemIndexChanged() { SendMessageW(Handle(), CB_SETCURSEL, FBox.ItemIndex(), 0); }

void TWin32ComboBoxPeer::Command(WORD code) {
    if (code == CBN_SELCHANGE) FBox.UserSelected(static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0)));
}
