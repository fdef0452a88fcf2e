// A group box as a BS_GROUPBOX button that is also the native parent of the controls it frames.
// Win32 sends those controls' notifications to it, and it hands them on to their peers.
#pragma once

#include "Win32Control.h"
#include "platform/GroupBox.h"

class TWin32GroupBoxPeer : public TWin32ControlPeer {
public:
    explicit TWin32GroupBoxPeer(TGroupBox& group) : TWin32ControlPeer(group) {}
    void Create(HWND parent, int id, UINT dpi) override;
    void CaptionChanged() override;

protected:
    LRESULT Message(UINT msg, WPARAM wp, LPARAM lp) override;
};
