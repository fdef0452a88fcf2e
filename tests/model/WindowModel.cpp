/*
 * Steps a model of the window one action at a time. Apply changes the fields or options in FShown;
 * all but a factor pick then go through Recalculate, which reads the level texts back from FShown
 * and shows new results or adds an error dialog. A factor pick multiplies the amounts already
 * shown. FExperience and FReputation hold the same numbers as the shown result texts, so the two
 * must change together.
 */
#include "WindowModel.h"

#include "support/Utf8.h"

namespace model {
namespace {

const char* const Title = "Orvanthe经验计算器(110级版)";

Colour Band(const BigAmount& v) {
    // Anything below 100000 is blue, the marker -1 included; 100000 to 999999 is green, and
    // 1000000 and above is red.
    if (v.Compare(100000) < 0) return Colour::Blue;
    if (v.Compare(999999) <= 0) return Colour::Green;
    return Colour::Red;
}

Dialog ConversionError(const std::string& text) {
    return {true, Title, "'" + text + "' is not a valid integer value."};
}

const char* Name(Colour c) {
    switch (c) {
        case Colour::Default: return "default";
        case Colour::Blue: return "blue";
        case Colour::Green: return "green";
        case Colour::Red: return "red";
        case Colour::Other: return "another colour";
    }
    return "?";
}

}  // namespace

std::string EditedText(const std::string& text, const Action& action, char32_t character) {
    // Decoded so that positions count characters, not UTF-8 bytes.
    std::u32string t = utf8::Decode(text);
    const std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(std::max(action.Position, 0)), t.size());
    switch (action.Kind) {
        case ActionKind::Type:
            // Character 8 removes the one before the caret; other control characters, such as 13,
            // leave the text alone.
            if (character == 8) {
                if (at > 0) t.erase(at - 1, 1);
            } else if (character >= 0x20) {
                t.insert(at, 1, character);
            }
            break;
        case ActionKind::Delete:
            if (at < t.size()) t.erase(at, 1);
            break;
        case ActionKind::Paste:
            if (action.Replace) return action.Text;
            t.insert(at, utf8::Decode(action.Text));
            break;
        default: break;
    }
    return utf8::Encode(t);
}

void WindowModel::ShowExperience(const BigAmount& value) {
    // An unchanged text keeps its colour too, so the starting "0" stays in the default colour
    // until another number is shown.
    if (value.ToString() == FShown.Experience) return;
    FExperience = value;
    FShown.Experience = value.ToString();
    FShown.ExperienceColour = Band(value);
}

void WindowModel::ShowReputation(const BigAmount& value) {
    if (value.ToString() == FShown.Reputation) return;
    FReputation = value;
    FShown.Reputation = value.ToString();
    FShown.ReputationColour = Band(value);
}

void WindowModel::Recalculate(std::vector<Dialog>& dialogs) {
    // The target is read first: when both texts are bad, only the target's error appears. Either
    // error leaves the old results standing.
    const auto target = ParseInteger(FShown.Target);
    if (!target) return dialogs.push_back(ConversionError(FShown.Target));
    const auto initial = ParseInteger(FShown.Initial);
    if (!initial) return dialogs.push_back(ConversionError(FShown.Initial));
    if (FShown.Mode == 0) {
        std::int64_t v = Cost(*initial, *target, 0);
        // Halves are cut towards zero: 41 becomes 123 / 2 = 61, and the marker -1 stays -1.
        if (FShown.Bonus) v = v < 0 ? -((-v * 3) / 2) : (v * 3) / 2;
        ShowExperience(BigAmount(v));
        ShowReputation(BigAmount(0));
    } else {
        // Nothing the program does between the two results changes the levels, so the second
        // reading of the fields gives the same values.
        ShowExperience(BigAmount(Cost(*initial, *target, 1)));
        ShowReputation(BigAmount(Cost(*initial, *target, 2)));
    }
}

std::vector<Dialog> WindowModel::Apply(const Action& a) {
    std::vector<Dialog> dialogs;
    switch (a.Kind) {
        case ActionKind::Type:
        case ActionKind::Delete:
        case ActionKind::Paste: {
            if (a.Kind == ActionKind::Type) {
                const char32_t c = a.Character;
                // Only typing is filtered; a paste may bring in any text and fail later in the
                // conversion.
                const bool accepted = c == 8 || c == 13 || (c >= U'0' && c <= U'9');
                if (!accepted) {
                    dialogs.push_back({false, Title, "只能输入数字"});
                    return dialogs;
                }
            }
            std::string& field = a.Field == 0 ? FShown.Initial : FShown.Target;
            const std::string edited = EditedText(field, a, a.Character);
            // Return, or Backspace at the start, changes nothing and so causes no recalculation or
            // dialog.
            if (edited == field) return dialogs;
            field = edited;
            Recalculate(dialogs);
            break;
        }
        case ActionKind::Mode:
            FShown.Mode = a.Index;
            Recalculate(dialogs);
            break;
        case ActionKind::Bonus:
            FShown.Bonus = !FShown.Bonus;
            Recalculate(dialogs);
            break;
        case ActionKind::Factor:
            FShown.Factor = a.Index;
            // Picks compound because each starts from the amount shown: 151383480 times 7, then
            // times 3, gives 3179053080. Index 0 is the factor 1.
            ShowExperience(FExperience.Times(a.Index + 1));
            ShowReputation(FReputation.Times(a.Index + 1));
            break;
    }
    return dialogs;
}

Visible WindowModel::Shown() const { return FShown; }

std::string Describe(const Visible& v) {
    return "initial '" + v.Initial + "' target '" + v.Target + "' mode " + std::to_string(v.Mode) +
           (v.Bonus ? " bonus" : " no-bonus") + " exp " + v.Experience + " (" + Name(v.ExperienceColour) + ") rep " +
           v.Reputation + " (" + Name(v.ReputationColour) + ") factor x" + std::to_string(v.Factor + 1);
}

}  // namespace model
