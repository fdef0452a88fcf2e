#include "WebGroupBox.h"

TWebGroupBoxPeer::TWebGroupBoxPeer(TGroupBox& group, TElement parent)
    : TWebControlPeer(group, CreateElement("fieldset", parent)),
      FGroup(group),
      FLegend(CreateElement("legend", Element())) {
    SetAttribute(Element(), "class", "orv-group");
    TextChanged();
    FontChanged();
}

void TWebGroupBoxPeer::TextChanged() { SetElementText(FLegend, FGroup.Caption()); }
