#include "WebComboBox.h"

#include <emscripten/emscripten.h>

TWebComboBoxPeer::TWebComboBoxPeer(TComboBox& combo, TElement parent)
    : TWebControlPeer(combo, CreateElement("select", parent)), FCombo(combo) {
    SetAttribute(Element(), "class", "orv-list");
    for (const std::string& item : combo.Items()) orv_page_add_option(Element(), item.c_str());
    ItemIndexChanged();
    FontChanged();
    orv_page_listen_select(Element(), this);
}

void TWebComboBoxPeer::ItemIndexChanged() { orv_page_set_selected_index(Element(), FCombo.ItemIndex()); }

extern "C" EMSCRIPTEN_KEEPALIVE void orv_web_combo_selected(TWebComboBoxPeer* peer, int index) {
    peer->Selected(index);
}
