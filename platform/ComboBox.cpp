/*
 * Program selections go to the peer silently; user selections raise OnChange, even for the entry
 * already selected.
 */
#include "ComboBox.h"

#include "Announcement.h"

void TComboBox::SetItemIndex(int index) {
    // With three items, an index of 3 becomes -1, no selection.
    if (index < -1 || index >= static_cast<int>(FItems.size())) index = -1;
    if (index == FItemIndex) return;
    FItemIndex = index;
    if (Peer()) Peer()->ItemIndexChanged();
}

void TComboBox::UserSelected(int index) noexcept {
    UserAction([&] {
        if (index < 0 || index >= static_cast<int>(FItems.size())) return;
        FItemIndex = index;
        if (OnChange) OnChange(this);
    });
}
