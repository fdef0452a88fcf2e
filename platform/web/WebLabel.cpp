#include "WebLabel.h"

TWebLabelPeer::TWebLabelPeer(TLabel& label, TElement parent)
    : TWebControlPeer(label, CreateElement("label", parent)), FLabel(label) {
    SetAttribute(Element(), "class", "orv-label");
    if (label.FocusControl()) SetAttribute(Element(), "for", label.FocusControl()->Name());
    TextChanged();
    FontChanged();
}

void TWebLabelPeer::TextChanged() { SetElementText(Element(), FLabel.Caption()); }
