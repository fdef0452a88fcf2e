// An edit field as an input element. Every character the user types, one key at a time or all
// at once from an input method, goes to the component first and is inserted by the peer only if
// the component lets it through; keys that type a control character (Ctrl+letter, Backspace,
// Return, ...) are offered as that character before the browser acts on them. The text after any
// other user edit (paste, drop, deletion, undo) is reported back unfiltered. Text and colour the
// program sets are mirrored silently.
#pragma once

#include <string>
#include <string_view>

#include "WebControl.h"
#include "platform/Edit.h"

class TWebEditPeer : public TWebControlPeer {
public:
    TWebEditPeer(TEdit& edit, TElement parent);

    void TextChanged() override;
    void ColorChanged() override;

    // From the page's listeners. A key at its US cap with Ctrl and Shift: true when the browser
    // is to act on it as usual (it types text, or nothing the filter sees, or its character was
    // let through unchanged and the key has a field action).
    bool KeyDown(char32_t cap, bool ctrl, bool shift);
    // Text typed or committed by an input method, not yet inserted.
    void Typed(std::u32string_view text);
    // The field shows text after an edit of the browser's own.
    void Edited(const std::string& text);

private:
    // Does what the component decided the peer does with a typed character.
    void CarryOut(const TKeyAction& action);

    TEdit& FEdit;
};
