/*
 * Makes the label element once, and writes the component's caption into it whenever CaptionChanged
 * runs.
 */
#include "WebLabel.h"

TWebLabelPeer::TWebLabelPeer(TLabel& label, TElement parent)
    : TWebControlPeer(label, CreateElement("label", parent)), FLabel(label) {
    SetAttribute(Element(), "class", "orv-label");
    // Without a focus control, "for" is left out.
    if (label.FocusControl()) SetAttribute(Element(), "for", label.FocusControl()->Name());
    CaptionChanged();
    FontChanged();
}

void TWebLabelPeer::CaptionChanged() { SetElementText(Element(), FLabel.Caption()); }
