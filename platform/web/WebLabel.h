// A label as a label element: its caption as text, its font, and for the control it names the
// element's "for", so assistive technology announces the control by this caption and a click on
// it focuses the control. It takes no focus, and lies beneath the controls.
#pragma once

#include "WebControl.h"
#include "platform/Label.h"

class TWebLabelPeer : public TWebControlPeer {
public:
    TWebLabelPeer(TLabel& label, TElement parent);
    void CaptionChanged() override;

private:
    TLabel& FLabel;
};
