/*
 * Decides what typed characters and edits mean for a text field, and leaves carrying them out to
 * the peer. Changes of text by the program and by the user meet in Store, which mirrors only the
 * program's. A typed key passes OnKeyPress first and then becomes an action for the peer.
 */
#include "Edit.h"

#include "Announcement.h"

void TEdit::Store(const std::string& text, bool mirror) {
    if (text == FText) return;
    // Must come before the assignment, since it passes the old text.
    if (FReadOnly) NoteResultChange(*this, FText);
    FText = text;
    if (mirror && Peer()) Peer()->TextChanged();
    if (OnChange) OnChange(this);
}

void TEdit::SetText(const std::string& text) { Store(text, true); }

void TEdit::SetColor(TColor color) {
    if (color == FColor) return;
    FColor = color;
    if (Peer()) Peer()->ColorChanged();
}

bool TEdit::UserKeyPress(TChar& key) noexcept {
    bool insert = false;
    UserAction([&] {
        if (OnKeyPress) OnKeyPress(this, key);
        // A handler discards the key by setting it to 0; if it throws, this line is skipped and
        // insert stays false.
        insert = key != 0;
    });
    return insert;
}

TKeyAction TEdit::UserKey(TChar typed) noexcept {
    TChar key = typed;
    if (!UserKeyPress(key)) return {};
    // A handler that turns ',' into '.' yields Insert with '.', or Nothing in a read-only field.
    if (key != typed) return Typed(key);
    if (key == U'\r' || key == U'\n' || key == U'\x1b') return {};
    return {TKeyAction::Native, key};
}

void TEdit::UserKeyPresses(std::u32string_view keys, const std::function<void(const TKeyAction&)>& carryOut) {
    for (TChar key : keys) {
        if (!UserKeyPress(key)) continue;
        if (const TKeyAction action = Typed(key); action.Kind != TKeyAction::Nothing) carryOut(action);
    }
}

TKeyAction TEdit::Typed(TChar key) const {
    if (FReadOnly) return {};
    if (key == U'\b') return {TKeyAction::Backspace, key};
    // A single-line field inserts no other control character.
    if (key < 0x20 || key == 0x7F) return {};
    return {TKeyAction::Insert, key};
}

void TEdit::UserEdited(const std::string& text) noexcept {
    // The native field already shows the text: store it without mirroring it back.
    UserAction([&] { Store(text, false); });
}
