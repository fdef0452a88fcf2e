// What the player hears after an action of theirs: each result field (a read-only edit) whose
// text the action changed, said once, by its name and its new text, when the outermost entry from
// the backend is done, however often handlers nested in it wrote the field. Text the program sets
// outside an action of the player's (while the window is built, say) is not said.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ErrorBoundary.h"

class TEdit;

struct TAnnouncement {
    const TEdit* Field;  // the result field whose text changed
    std::string Text;    // what is said: its accessible name and its new text, "经验消耗： 1234"
    bool operator==(const TAnnouncement&) const = default;
};

// One action of the player's, from the entry of a backend into a component until it returns.
// Actions nest (a modal box's own loop runs inside one); the outermost one, as it ends, hands the
// backend what its changes come to, if anything.
class TUserAction {
public:
    TUserAction() noexcept;
    ~TUserAction();
    TUserAction(const TUserAction&) = delete;
    TUserAction& operator=(const TUserAction&) = delete;
};

// Runs fn as one action of the player's, inside the error boundary; what it changed is announced
// after fn is done, failed or not: what a handler wrote before its error stays shown.
template <class Fn>
void UserAction(Fn&& fn) noexcept {
    TUserAction action;
    Guarded(std::forward<Fn>(fn));
}

// A result field's text is about to change from before; called by the field itself.
void NoteResultChange(const TEdit& field, const std::string& before);

// The text said for one changed field.
std::string AnnouncementOf(const TEdit& field);

// All of them as one text, for a backend that says them together.
std::string CombinedText(const std::vector<TAnnouncement>& announcements);
