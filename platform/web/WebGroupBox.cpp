/*
 * Makes the fieldset first, then the legend inside it, and fills in caption and font once both
 * exist.
 */
#include "WebGroupBox.h"

TWebGroupBoxPeer::TWebGroupBoxPeer(TGroupBox& group, TElement parent)
    : TWebControlPeer(group, CreateElement("fieldset", parent)),
      FGroup(group),
      FLegend(CreateElement("legend", Element())) {
    SetAttribute(Element(), "class", "orv-group");
    CaptionChanged();
    FontChanged();
}

void TWebGroupBoxPeer::CaptionChanged() { SetElementText(FLegend, FGroup.Caption()); }
