#include "Edit.h"

#include "ErrorBoundary.h"

void TEdit::Store(const std::string& text, bool mirror) {
    if (text == FText) return;
    FText = text;
    if (mirror && Peer()) Peer()->TextChanged();
    if (OnChange) OnChange(this);
}

void TEdit::SetText(const std::string& text) { Store(text, true); }

void TEdit::SetColor(TColor color) {
    if (color == FColor) return;
    FColor = color;
    if (Peer()) Peer()->FontChanged();
}

bool TEdit::UserKeyPress(TChar& key) noexcept {
    bool insert = false;
    Guarded([&] {
        if (OnKeyPress) OnKeyPress(this, key);
        insert = key != 0;
    });
    return insert;
}

void TEdit::UserKeyPresses(std::u32string_view keys, const std::function<void(TChar)>& insert) {
    for (TChar key : keys)
        if (UserKeyPress(key)) insert(key);
}

void TEdit::UserEdited(const std::string& text) noexcept {
    // The native field already shows the text: store it without mirroring it back.
    Guarded([&] { Store(text, false); });
}
