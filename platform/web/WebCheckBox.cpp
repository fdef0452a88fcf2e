/*
 * Wraps a checkbox input and a caption span in a label element and passes the user's clicks on to
 * the component.
 */
#include "WebCheckBox.h"

#include <emscripten/emscripten.h>

// The base class is initialised first, so Element() already returns the label when the two inner
// elements are created in it.
TWebCheckBoxPeer::TWebCheckBoxPeer(TCheckBox& check, TElement parent)
    : TWebControlPeer(check, CreateElement("label", parent)),
      FCheck(check),
      FBox(CreateElement("input", Element())),
      FCaption(CreateElement("span", Element())) {
    SetAttribute(Element(), "class", "orv-check");
    SetAttribute(FBox, "type", "checkbox");
    CaptionChanged();
    CheckedChanged();
    FontChanged();
    orv_page_listen_check(FBox, this);
}

void TWebCheckBoxPeer::CaptionChanged() { SetElementText(FCaption, FCheck.Caption()); }

void TWebCheckBoxPeer::CheckedChanged() { orv_page_set_checked(FBox, FCheck.Checked() ? 1 : 0); }

extern "C" EMSCRIPTEN_KEEPALIVE void orv_web_check_clicked(TWebCheckBoxPeer* peer, int checked) {
    peer->Clicked(checked != 0);
}
