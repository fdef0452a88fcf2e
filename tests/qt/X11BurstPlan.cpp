// Writes a burst of random player actions as xdotool commands for the program on X11, with what
// the model predicts: the boxes each step opens, and everything the window shows at the end.
// Actions a plain keyboard and mouse cannot make there (non-ASCII characters, pastes) are left
// out, and a short level pasted over a field is typed over it; the offscreen burst covers
// pastes. Output, one item a line:
//   S <step> <boxes>    a step begins and opens that many boxes, each answered with Return
//   X <xdotool args>    input; WINDOW stands for the main window's id
//   L                   wait for the open list before the next input
//   V <name> <text>     the text a field shows at the end ("-" for none)
// Usage: qt_x11_burst_plan SEED STEPS
#include <cstdio>
#include <string>

#include "model/Actions.h"
#include "model/TypingKeys.h"
#include "support/LayoutPlaces.h"
#include "support/Utf8.h"
#include "ui/Unit1.h"

namespace {

std::string Click(const char* name) {
    const TPlace place = PlaceInWindow(Form1Layout, name);
    return "mousemove --window WINDOW " + std::to_string(place.CentreX()) + " " + std::to_string(place.CentreY()) +
           " click 1";
}

// A key press in xdotool's words: X's key names, a printable character's key by its code (X
// names every Latin-1 key so: 0x2d is minus).
std::string XKey(const model::KeyPress& k) {
    std::string name;
    using model::Key;
    switch (k.Named) {
        case Key::Character: {
            const char c = k.Character;
            const bool named = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
            char code[8];
            std::snprintf(code, sizeof code, "0x%02x", static_cast<unsigned>(c));
            name = named ? std::string(1, c) : code;
            break;
        }
        case Key::Backspace: name = "BackSpace"; break;
        case Key::Return: name = "Return"; break;
        case Key::Escape: name = "Escape"; break;
        case Key::Delete: name = "Delete"; break;
        case Key::Home: name = "Home"; break;
        case Key::End: name = "End"; break;
        case Key::Right: name = "Right"; break;
    }
    return k.Ctrl ? "ctrl+" + name : name;
}

// The keys that put the caret at position in text, then key.
std::string CaretThen(const std::string& text, int position, const model::KeyPress& key) {
    std::string keys;
    for (const model::KeyPress& k : model::CaretKeys(utf8::Decode(text).size(), position)) keys += XKey(k) + " ";
    return keys + XKey(key);
}

void Emit(model::WindowModel& expected, long& step, const model::Action& a, const std::string& input,
          const std::string& list) {
    std::printf("S %ld %zu\nX %s\n", step++, expected.Apply(a).size(), input.c_str());
    if (!list.empty()) std::printf("L\nX %s\n", list.c_str());
}

// A short level pasted over a field, typed over it instead: selected with Home and Shift+End,
// the first digit replaces it and the others follow, one step each.
void TypeOver(model::WindowModel& expected, long& step, const char* field, int index, const std::string& digits) {
    model::Action first;
    first.Kind = model::ActionKind::Paste;
    first.Replace = true;
    first.Field = index;
    first.Text = digits.substr(0, 1);
    Emit(expected, step, first, Click(field) + " key --delay 2 Home shift+End " + first.Text, {});
    for (std::size_t i = 1; i < digits.size(); ++i) {
        model::Action next;
        next.Field = index;
        next.Position = 1000;
        next.Character = static_cast<char32_t>(digits[i]);
        Emit(expected, step, next, Click(field) + " key --delay 2 End " + digits.substr(i, 1), {});
    }
}

}  // namespace

int main(int argc, char** argv) {
    auto plan = model::ReadPlan(argc, argv);
    if (!plan) return 2;
    model::WindowModel& expected = plan->Expected;
    long step = 1;
    while (step <= plan->Steps) {
        const model::Action a = plan->Source.Next();
        const model::Visible before = expected.Shown();
        const char* field = a.Field == 0 ? "Edit1" : "Edit2";
        const std::string& text = a.Field == 0 ? before.Initial : before.Target;
        std::string input, list;
        switch (a.Kind) {
            case model::ActionKind::Type: {
                const std::optional<model::KeyPress> key = model::KeyTyping(a.Character);
                if (!key) continue;
                input = Click(field) + " key --delay 2 " + CaretThen(text, a.Position, *key);
                break;
            }
            case model::ActionKind::Delete:
                input = Click(field) + " key --delay 2 " + CaretThen(text, a.Position, {model::Key::Delete});
                break;
            case model::ActionKind::Paste: {
                const bool digits = a.Text.find_first_not_of("0123456789") == std::string::npos;
                if (a.Replace && !a.Text.empty() && a.Text.size() <= 3 && digits)
                    TypeOver(expected, step, field, a.Field, a.Text);
                continue;
            }
            case model::ActionKind::Mode:
            case model::ActionKind::Factor: {
                input = Click(a.Kind == model::ActionKind::Mode ? "ComboBox1" : "ComboBox2");
                list = "key --delay 2 Home";
                for (int i = 0; i < a.Index; ++i) list += " Down";
                list += " Return";
                break;
            }
            case model::ActionKind::Bonus: input = Click("CheckBox1"); break;
        }
        Emit(expected, step, a, input, list);
    }
    // Short valid levels typed over both fields, then a multiplier: the results at the end then
    // depend on the mode, the bonus and the multiplier the burst left.
    TypeOver(expected, step, "Edit2", 1, "98");
    TypeOver(expected, step, "Edit1", 0, "12");
    model::Action factor;
    factor.Kind = model::ActionKind::Factor;
    factor.Index = 2;
    Emit(expected, step, factor, Click("ComboBox2"), "key --delay 2 Home Down Down Return");
    const model::Visible v = expected.Shown();
    for (auto [name, text] :
         {std::pair{"Edit1", v.Initial}, {"Edit2", v.Target}, {"Edit3", v.Experience}, {"Edit4", v.Reputation}})
        std::printf("V %s %s\n", name, text.empty() ? "-" : text.c_str());
    std::printf("V mode %d\nV bonus %d\nV factor %d\n", v.Mode, v.Bonus ? 1 : 0, v.Factor);
    return 0;
}
