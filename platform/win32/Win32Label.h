// A label as a static text control: shows the caption, takes no focus, handles no input.
#pragma once

#include "Win32Control.h"
#include "platform/Label.h"

class TWin32LabelPeer : public TWin32ControlPeer {
public:
    explicit TWin32LabelPeer(TLabel& label) : TWin32ControlPeer(label) {}
    void Create(HWND parent, int id, UINT dpi) override;
    void TextChanged() override;
};
