/*
 * Fills a list element with the combo's entries, shows the component's chosen index in it and
 * passes picks back.
 */
#include "WebComboBox.h"

#include <emscripten/emscripten.h>

TWebComboBoxPeer::TWebComboBoxPeer(TComboBox& combo, TElement parent)
    : TWebControlPeer(combo, orv_page_create_list(parent, combo.Name().c_str(), combo.ItemHeight())), FCombo(combo) {
    for (const std::string& item : combo.Items()) orv_page_add_list_entry(Element(), item.c_str());
    // Comes after the loop, so that the index refers to entries already in the list.
    ItemIndexChanged();
    FontChanged();
    orv_page_listen_list(Element(), this);
}

void TWebComboBoxPeer::ItemIndexChanged() { orv_page_set_list_index(Element(), FCombo.ItemIndex()); }

extern "C" EMSCRIPTEN_KEEPALIVE void orv_web_combo_selected(TWebComboBoxPeer* peer, int index) {
    peer->Selected(index);
}
