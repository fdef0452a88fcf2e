// A caption drawn on its parent. It takes no focus; FocusControl() is the control it names.
#pragma once

#include "Control.h"

class TLabel : public TControl {
public:
    using TControl::TControl;
    TControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TControl* control) { FFocusControl = control; }

private:
    TControl* FFocusControl = nullptr;
};
