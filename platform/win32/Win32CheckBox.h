// A check box as a BS_AUTOCHECKBOX button: mirrors the component's state and reports each toggle
// by the user. Setting the state natively sends no notification, so nothing echoes back.
#pragma once

#include "Win32Control.h"
#include "platform/CheckBox.h"

class TWin32CheckBoxPeer : public TWin32ControlPeer {
public:
    explicit TWin32CheckBoxPeer(TCheckBox& box) : TWin32ControlPeer(box), FBox(box) {}
    void Create(HWND parent, int id, UINT dpi) override;
    void CaptionChanged() override;
    void CheckedChanged() override;
    void Command(WORD code) override;

private:
    TCheckBox& FBox;
};
