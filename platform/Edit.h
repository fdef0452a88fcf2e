// A single-line edit field: its text, read-only mode, colour and font colour, and the events for a
// change of text and a typed character. The text rule lives here, once, for every backend.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Control.h"

// What a peer does with a character the user is about to type into an edit field, as the edit
// decides it; the peer only carries it out.
struct TKeyAction {
    enum TKind {
        Nothing,    // nothing reaches the field
        Native,     // the native field acts on the key as it would unfiltered: it inserts Key, or does
                    // the action of its control code (Ctrl+V pastes, Backspace deletes, ...)
        Insert,     // the peer inserts Key in place of the selection, as typing does
        Backspace,  // the peer deletes the selection, or else the character before the caret (Key is 8)
    };
    TKind Kind = Nothing;
    TChar Key = 0;
    bool operator==(const TKeyAction&) const = default;
};

class TEdit : public TWinControl {
public:
    using TWinControl::TWinControl;

    const std::string& Text() const { return FText; }
    // Assigning the text already shown does nothing; any other text is stored, shown, and
    // OnChange runs at once, nested in the caller, exactly as after a user's edit.
    void SetText(const std::string& text);

    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }

    // The colour behind the text, read-only or not: the window colour unless set.
    TColor Color() const { return FColor; }
    void SetColor(TColor color);

    TNotifyEvent OnChange;
    TKeyPressEvent OnKeyPress;

    // Entry points for the backend. Each runs inside the error boundary as one action of the
    // player's (Announcement.h) but UserKeyPresses, which offers every character as one and runs
    // carryOut, the peer's own code, in its caller.
    // A character is about to be typed: true when the field is to insert key (which the handler
    // may have replaced); false when it was discarded or the handler failed.
    bool UserKeyPress(TChar& key) noexcept;
    // A key of the native field's own is about to be typed: what the peer is to do, once
    // OnKeyPress has seen it. Discarded, or the handler failed: Nothing. Let through unchanged:
    // Nothing for Enter and Escape (a single-line field inserts neither, and they must not reach
    // the window), else Native. Replaced: the peer types the new character itself (Insert, or
    // Backspace for 8), except a control character, and anything in a read-only field: Nothing.
    TKeyAction UserKey(TChar typed) noexcept;
    // Characters that arrive together (several of a key's, an input method's result), which the
    // peer inserts itself: each is offered to OnKeyPress in turn, exactly as if typed alone, and
    // carryOut receives the Insert or Backspace each one comes to, as if replaced, before the
    // next is offered.
    void UserKeyPresses(std::u32string_view keys, const std::function<void(const TKeyAction&)>& carryOut);
    // The native field now shows text after the user edited it.
    void UserEdited(const std::string& text) noexcept;

private:
    void Store(const std::string& text, bool mirror);
    // What the peer does to type key itself.
    TKeyAction Typed(TChar key) const;

    std::string FText;
    bool FReadOnly = false;
    TColor FColor = clWindow;
};
