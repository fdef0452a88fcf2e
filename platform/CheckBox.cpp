#include "CheckBox.h"

#include "ErrorBoundary.h"

void TCheckBox::SetChecked(bool checked) {
    if (checked == FChecked) return;
    FChecked = checked;
    if (Peer()) Peer()->CheckedChanged();
}

void TCheckBox::UserClicked(bool checked) noexcept {
    Guarded([&] {
        FChecked = checked;
        if (OnClick) OnClick(this);
    });
}
