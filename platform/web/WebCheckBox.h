// A check box as an input of type checkbox inside a label holding its caption, so a click on the
// caption toggles it and assistive technology names it by the caption. Each toggle by the user
// (click or Space) is reported with the new state; a state the program sets is mirrored silently.
#pragma once

#include "WebControl.h"
#include "platform/CheckBox.h"

class TWebCheckBoxPeer : public TWebControlPeer {
public:
    TWebCheckBoxPeer(TCheckBox& check, TElement parent);
    TElement FocusElement() const override { return FBox; }

    void CaptionChanged() override;
    void CheckedChanged() override;
    // From the page's listener: the user toggled the box, which now shows checked.
    void Clicked(bool checked) { FCheck.UserClicked(checked); }

private:
    TCheckBox& FCheck;
    TElement FBox, FCaption;
};
