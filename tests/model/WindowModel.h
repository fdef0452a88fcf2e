// The window as a player sees it, stepped by the player's actions, worked out independently of
// the program's code (see Model.h). The edit-field mechanics (where a typed character lands, what
// Backspace and Delete remove) are those of a native single-line field and are shared with the
// driver of the real window in Actions.h; everything the program decides is worked out here on
// its own.
#pragma once

#include <string>
#include <vector>

#include "Model.h"

namespace model {

// Other: a colour the window must never show.
enum class Colour { Default, Blue, Green, Red, Other };

struct Dialog {
    bool Error;  // the error box; otherwise the digits-only message
    std::string Caption;
    std::string Text;
    bool operator==(const Dialog&) const = default;
};

enum class ActionKind { Type, Delete, Paste, Mode, Bonus, Factor };

struct Action {
    ActionKind Kind = ActionKind::Type;
    int Field = 0;           // Type, Delete, Paste: 0 the initial level, 1 the target level
    int Position = 0;        // in characters; clamped to the text
    char32_t Character = 0;  // Type
    std::string Text;        // Paste, UTF-8
    bool Replace = false;    // Paste: the whole text instead of inserting at Position
    int Index = 0;           // Mode, Factor
};

// What everything visible in the window is.
struct Visible {
    std::string Initial = "0", Target = "110";
    int Mode = 0;
    bool Bonus = false;
    std::string Experience = "0", Reputation = "0";
    Colour ExperienceColour = Colour::Default, ReputationColour = Colour::Default;
    int Factor = 0;
    bool operator==(const Visible&) const = default;
};

// A native field's text after the action, for the character the field is finally given.
std::string EditedText(const std::string& text, const Action& action, char32_t character);

class WindowModel {
public:
    // Applies one action; returns the dialogs it shows, in order.
    std::vector<Dialog> Apply(const Action& action);
    Visible Shown() const;

private:
    void Recalculate(std::vector<Dialog>& dialogs);
    void ShowExperience(const BigAmount& value);
    void ShowReputation(const BigAmount& value);

    Visible FShown;
    BigAmount FExperience, FReputation;
};

std::string Describe(const Visible& v);

}  // namespace model
