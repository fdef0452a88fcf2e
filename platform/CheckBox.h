// A check box: its caption, its checked state, and the event raised each time the user toggles it.
#pragma once

#include "Control.h"

class TCheckBox : public TWinControl {
public:
    using TWinControl::TWinControl;

    bool Checked() const { return FChecked; }
    // Setting the state raises no event.
    void SetChecked(bool checked);

    TNotifyEvent OnClick;

    // Entry point for the backend, inside the error boundary: the user toggled the box, which
    // now shows checked.
    void UserClicked(bool checked) noexcept;

private:
    bool FChecked = false;
};
