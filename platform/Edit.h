// A single-line edit field: its text, read-only mode, colour and font colour, and the events for a
// change of text and a typed character. The text rule lives here, once, for every backend.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Control.h"

class TEdit : public TWinControl {
public:
    using TWinControl::TWinControl;

    const std::string& Text() const { return FText; }
    // Assigning the text already shown does nothing; any other text is stored, shown, and
    // OnChange runs at once, nested in the caller, exactly as after a user's edit.
    void SetText(const std::string& text);

    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }

    // The colour behind the text, read-only or not: the window colour unless set. A change is
    // shown by the peer as a change of font is, through FontChanged().
    TColor Color() const { return FColor; }
    void SetColor(TColor color);

    TNotifyEvent OnChange;
    TKeyPressEvent OnKeyPress;

    // Entry points for the backend, each inside the error boundary.
    // A character is about to be typed: true when the field is to insert key (which the handler
    // may have replaced); false when it was discarded or the handler failed.
    bool UserKeyPress(TChar& key) noexcept;
    // Characters that arrive together (an input method's result): each is offered to OnKeyPress
    // in turn, exactly as if typed alone, and insert receives each one the field is to insert,
    // before the next is offered.
    void UserKeyPresses(std::u32string_view keys, const std::function<void(TChar)>& insert);
    // The native field now shows text after the user edited it.
    void UserEdited(const std::string& text) noexcept;

private:
    void Store(const std::string& text, bool mirror);

    std::string FText;
    bool FReadOnly = false;
    TColor FColor = clWindow;
};
