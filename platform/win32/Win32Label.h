// A label as a static text control: shows the caption, takes no focus, handles no input. It stands
// just before the field it names (assistive technology names the field by it), so above it, and
// shows only where no control lies: the fields are drawn whole and cover the end of a caption
// that runs under them.
#pragma once

#include "Win32Control.h"
#include "platform/Label.h"

class TWin32LabelPeer : public TWin32ControlPeer {
public:
    explicit TWin32LabelPeer(TLabel& label) : TWin32ControlPeer(label) {}
    void Create(HWND parent, int id, UINT dpi) override;
    void ApplyDpi(UINT dpi) override;
    void CaptionChanged() override;

protected:
    LRESULT Message(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    // Limits the control's window to the part of the label no control covers.
    void ClipToUncovered();
};
