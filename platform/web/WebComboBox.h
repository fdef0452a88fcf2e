// A drop-down list that only chooses: a combobox element that shows the chosen entry and opens
// its listbox of entries (WebComboBox.js). Every pick by the user, with the mouse or the keyboard,
// is reported, also a pick of the entry already chosen, as the desktop's lists report it; a
// selection the program sets is shown silently.
#pragma once

#include "WebControl.h"
#include "platform/ComboBox.h"

class TWebComboBoxPeer : public TWebControlPeer {
public:
    TWebComboBoxPeer(TComboBox& combo, TElement parent);
    void ItemIndexChanged() override;
    // From the page's listener: the user picked entry index.
    void Selected(int index) { FCombo.UserSelected(index); }

private:
    TComboBox& FCombo;
};
