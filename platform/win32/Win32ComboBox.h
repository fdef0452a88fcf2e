// A drop-down list that only chooses (CBS_DROPDOWNLIST): shows the entries and the selected index,
// and reports the user's pick. Selecting natively from the program sends no CBN_SELCHANGE.
#pragma once

#include "Win32Control.h"
#include "platform/ComboBox.h"

class TWin32ComboBoxPeer : public TWin32ControlPeer {
public:
    explicit TWin32ComboBoxPeer(TComboBox& box) : TWin32ControlPeer(box), FBox(box) {}
    void Create(HWND parent, int id, UINT dpi) override;
    void ApplyDpi(UINT dpi) override;
    void ItemIndexChanged() override;
    void Command(WORD code) override;

private:
    void FitHeights();
    TComboBox& FBox;
};
