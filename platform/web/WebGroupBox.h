// A group box as a fieldset whose legend is its caption: the frame drawn below the caption's
// middle, its controls its child elements, placed relative to its top-left corner. Assistive
// technology reads it as a group named by the caption. It takes no focus.
#pragma once

#include "WebControl.h"
#include "platform/GroupBox.h"

class TWebGroupBoxPeer : public TWebControlPeer {
public:
    TWebGroupBoxPeer(TGroupBox& group, TElement parent);
    void CaptionChanged() override;

private:
    TGroupBox& FGroup;
    TElement FLegend;
};
