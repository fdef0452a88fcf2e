/*
 * Program changes reach the peer without an event; user toggles raise OnClick without a peer call.
 */
#include "CheckBox.h"

#include "Announcement.h"

void TCheckBox::SetChecked(bool checked) {
    if (checked == FChecked) return;
    FChecked = checked;
    if (Peer()) Peer()->CheckedChanged();
}

void TCheckBox::UserClicked(bool checked) noexcept {
    UserAction([&] {
        FChecked = checked;
        if (OnClick) OnClick(this);
    });
}
