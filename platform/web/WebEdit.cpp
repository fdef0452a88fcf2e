#include "WebEdit.h"

#include <emscripten/emscripten.h>

#include "WebGraphics.h"
#include "platform/ErrorBoundary.h"
#include "platform/KeyChords.h"

TWebEditPeer::TWebEditPeer(TEdit& edit, TElement parent)
    : TWebControlPeer(edit, CreateElement("input", parent)), FEdit(edit) {
    const TElement field = Element();
    SetAttribute(field, "class", "orv-edit");
    SetAttribute(field, "type", "text");
    // The browser's own helpers would change the text without a key: none of them.
    for (const char* off : {"autocomplete", "autocorrect", "autocapitalize"}) SetAttribute(field, off, "off");
    SetAttribute(field, "spellcheck", "false");
    if (edit.ReadOnly()) SetAttribute(field, "readonly", "");
    orv_page_set_field_value(field, edit.Text().c_str());
    FontChanged();
    ColorChanged();
    orv_page_listen_edit(field, this);
}

void TWebEditPeer::TextChanged() {
    if (FieldValue(Element()) != FEdit.Text()) orv_page_set_field_value(Element(), FEdit.Text().c_str());
}

void TWebEditPeer::ColorChanged() { SetStyle(Element(), "background-color", CssColor(FEdit.Color())); }

bool TWebEditPeer::KeyDown(char32_t cap, bool ctrl, bool shift) {
    const std::optional<TChar> typed = ChordCharacter({cap, ctrl, shift});
    if (!typed) return true;
    const TKeyAction action = FEdit.UserKey(*typed);
    // Native: the control codes keep their field actions (Ctrl+C copies, Backspace deletes, ...).
    if (action.Kind == TKeyAction::Native) return true;
    CarryOut(action);
    return false;
}

void TWebEditPeer::Typed(std::u32string_view text) {
    FEdit.UserKeyPresses(text, [this](const TKeyAction& action) { CarryOut(action); });
}

void TWebEditPeer::Edited(const std::string& text) { FEdit.UserEdited(text); }

void TWebEditPeer::CarryOut(const TKeyAction& action) {
    if (action.Kind == TKeyAction::Backspace) orv_page_field_backspace(Element());
    else if (action.Kind == TKeyAction::Insert) orv_page_field_insert(Element(), action.Key);
    else return;
    FEdit.UserEdited(FieldValue(Element()));
}

// The listeners of keys and typed text run peer code of their own: inside Guarded(), so that
// nothing thrown reaches the page.
extern "C" {
EMSCRIPTEN_KEEPALIVE int orv_web_edit_key(TWebEditPeer* peer, int cap, int ctrl, int shift) {
    bool native = false;
    Guarded([&] { native = peer->KeyDown(static_cast<char32_t>(cap), ctrl != 0, shift != 0); });
    return native ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void orv_web_edit_typed(TWebEditPeer* peer, const char32_t* text) {
    Guarded([&] { peer->Typed(text); });
}
EMSCRIPTEN_KEEPALIVE void orv_web_edit_edited(TWebEditPeer* peer, const char* text) { peer->Edited(text); }
}
