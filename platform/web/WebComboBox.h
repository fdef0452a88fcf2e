// A drop-down list that only chooses, as a select element. A pick by the user (mouse or keyboard)
// is reported; a selection the program sets is mirrored silently. A select reports a pick only
// when it changes the entry: picking the entry already shown raises nothing on the page.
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

template <>
struct TWebPeerOf<TComboBox> {
    using Type = TWebComboBoxPeer;
};
