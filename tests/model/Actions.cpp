/*
 * Generates, encodes and replays lists of window actions and checks the form against a model.
 * Lists come from a seeded generator, from raw bytes or from a replay line; a run applies each
 * action to both sides, then compares the visible state and the dialogs. It stops at the first
 * difference and reports the action in replay form, and shrinking repeats the caller's check on
 * lists with parts left out. The draws of one source share one random engine, so adding, removing
 * or reordering a draw changes what a seed yields from there on.
 */
#include "Actions.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "platform/Application.h"
#include "support/Recorder.h"
#include "ui/Unit1.h"

namespace model {
namespace {

// The list must not be empty, as size() - 1 would wrap round. Callers name T, so that string
// literals become std::string.
template <class T>
T Pick(std::mt19937_64& r, std::initializer_list<T> options) {
    return *(options.begin() + std::uniform_int_distribution<std::size_t>(0, options.size() - 1)(r));
}

int Uniform(std::mt19937_64& r, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(r); }

// A colour outside the four named ones becomes Other, so it cannot pass for one of them.
Colour ColourOf(TColor c) {
    if (c == clWindowText) return Colour::Default;
    if (c == clBlue) return Colour::Blue;
    if (c == clGreen) return Colour::Green;
    if (c == clRed) return Colour::Red;
    return Colour::Other;
}

// Reads the form into the struct the model also reports, so one comparison covers texts,
// selections and colours.
Visible Observe(const TForm1& f) {
    Visible v;
    v.Initial = f.Edit1->Text();
    v.Target = f.Edit2->Text();
    v.Mode = f.ComboBox1->ItemIndex();
    v.Bonus = f.CheckBox1->Checked();
    v.Experience = f.Edit3->Text();
    v.Reputation = f.Edit4->Text();
    v.ExperienceColour = ColourOf(f.Edit3->Font().Color());
    v.ReputationColour = ColourOf(f.Edit4->Font().Color());
    v.Factor = f.ComboBox2->ItemIndex();
    return v;
}

void ApplyToWindow(TForm1& f, const Action& a) {
    TEdit& field = a.Field == 0 ? *f.Edit1 : *f.Edit2;
    switch (a.Kind) {
        case ActionKind::Type: {
            TChar key = a.Character;
            // A key that UserKeyPress turns down leaves the text unedited.
            if (field.UserKeyPress(key)) field.UserEdited(EditedText(field.Text(), a, key));
            break;
        }
        case ActionKind::Delete:
        case ActionKind::Paste: field.UserEdited(EditedText(field.Text(), a, 0)); break;
        case ActionKind::Mode: f.ComboBox1->UserSelected(a.Index); break;
        // The action carries no state of its own: it flips whatever the box shows now, so its
        // effect depends on the actions before it.
        case ActionKind::Bonus: f.CheckBox1->UserClicked(!f.CheckBox1->Checked()); break;
        case ActionKind::Factor: f.ComboBox2->UserSelected(a.Index); break;
    }
}

// Hex keeps a ';' or ':' inside pasted text from being read as a separator of the replay line. The
// unsigned char matters: a signed byte such as 0xE4 would be widened to a negative int and print
// as ffffffe4.
std::string Hex(const std::string& bytes) {
    std::string out;
    char b[3];
    for (unsigned char c : bytes) {
        std::snprintf(b, sizeof b, "%02x", c);
        out += b;
    }
    return out;
}

std::string Unhex(const std::string& hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

}  // namespace

// Cases 0 to 4 take one draw in ten each; the other half falls to the default, a number that is
// usually between 0 and 110.
std::string ActionSource::PasteText() {
    auto& r = FRandom;
    switch (Uniform(r, 0, 9)) {
        case 0:
            return Pick<std::string>(r, {"2147483647", "2147483648", "-2147483648", "-2147483649", "$7FFFFFFF",
                                         "$80000000", "-0x80000000", "4294967295"});
        case 1: return Pick<std::string>(r, {"", " ", "  7", "7 ", "+", "-", "$", "0x", "x", "-0", "+05"});
        case 2: return Pick<std::string>(r, {"$1F", "0x6E", "X10", "x6e", "-$5", " -x1", "0X0"});
        case 3: return Pick<std::string>(r, {"一", "５", "1٣", "a", "1e2", "1,0", "\t1"});
        case 4:
            // The digit is drawn once, so the text is a single digit repeated 20 to 3000 times.
            return std::string(static_cast<std::size_t>(Uniform(r, 20, 3000)),
                               static_cast<char>('0' + Uniform(r, 0, 9)));
        default: {
            // Mostly a plausible level, sometimes with a sign or blanks around it.
            std::string s = std::to_string(Uniform(r, 0, 4) == 0 ? Uniform(r, -20, 200) : Uniform(r, 0, 110));
            if (Uniform(r, 0, 7) == 0) s = " " + s;
            return s;
        }
    }
}

Action ActionSource::Next() {
    auto& r = FRandom;
    Action a;
    a.Field = Uniform(r, 0, 1);
    a.Position = Uniform(r, 0, 4) == 0 ? Uniform(r, 0, 4) : 1000;  // mostly at the end
    // The limits below are cumulative percentages: 34 digits, 8 other characters, 10 Backspace or
    // Enter, 5 deletes, 10 pastes, 8 mode changes, 8 bonus clicks and 17 factor changes. Widening
    // one share means moving the limits after it.
    const int roll = Uniform(r, 0, 99);
    if (roll < 34) {
        a.Kind = ActionKind::Type;
        a.Character = static_cast<char32_t>(U'0' + Uniform(r, 0, 9));
    } else if (roll < 42) {
        a.Kind = ActionKind::Type;
        a.Character =
            Pick<char32_t>(r, {U'a', U'Z', U'-', U'+', U' ', U'$', U'.', U'５', U'一', char32_t{0x1F600}, char32_t{22},
                               char32_t{3}, char32_t{1}, char32_t{27}, char32_t{127}, char32_t{9}});
    } else if (roll < 52) {
        a.Kind = ActionKind::Type;
        // Enter (13) comes once in six, Backspace (8) otherwise.
        a.Character = Uniform(r, 0, 5) == 0 ? 13 : 8;
    } else if (roll < 57) {
        a.Kind = ActionKind::Delete;
        // Overrides the position drawn above, so a random delete falls on 0 to 4 and not on 1000.
        a.Position = Uniform(r, 0, 4);
    } else if (roll < 67) {
        a.Kind = ActionKind::Paste;
        a.Replace = Uniform(r, 0, 3) != 0;
        a.Text = PasteText();
    } else if (roll < 75) {
        a.Kind = ActionKind::Mode;
        a.Index = Uniform(r, 0, 1);
    } else if (roll < 83) {
        a.Kind = ActionKind::Bonus;
    } else {
        a.Kind = ActionKind::Factor;
        a.Index = Uniform(r, 0, 6);
    }
    return a;
}

// The bytes 04 2B 35 30 give one paste: 2B selects field 1, position 1, replacement and a length
// of 2, and the text is "50". A single byte left at the end is ignored.
std::vector<Action> ActionsFromBytes(const std::uint8_t* data, std::size_t size) {
    std::vector<Action> actions;
    // Each action takes a kind byte and an argument byte; a paste takes a length and that many bytes.
    for (std::size_t i = 0; i + 1 < size;) {
        const std::uint8_t kind = data[i], arg = data[i + 1];
        i += 2;
        Action a;
        a.Field = arg & 1;
        // Two zero bits stand for 1000, so bytes yield positions 1, 2, 3 or 1000, but not 0.
        a.Position = (arg >> 1) & 3 ? (arg >> 1) & 3 : 1000;
        switch (kind % 8) {
            case 0:
            case 1:
                a.Kind = ActionKind::Type;
                a.Character = U'0' + arg % 10;
                break;
            case 2:
                a.Kind = ActionKind::Type;
                // Arguments from 0x80 up map to U+4E80 to U+4EFF, which brings non-ASCII
                // characters into the run.
                a.Character = arg < 0x80 ? arg : 0x4E00 + arg;
                break;
            case 3: a.Kind = ActionKind::Delete; break;
            case 4: {
                a.Kind = ActionKind::Paste;
                a.Replace = (arg & 8) != 0;
                // The length is at most 15 and is cut to the bytes left. The loop condition
                // guarantees that i has not passed size, so the subtraction cannot wrap.
                const std::size_t n = std::min<std::size_t>(arg >> 4, size - i);
                a.Text.assign(reinterpret_cast<const char*>(data + i), n);
                i += n;
                // A native field holds no NUL and no line break.
                for (char& c : a.Text)
                    if (c == '\0' || c == '\n' || c == '\r') c = ' ';
                break;
            }
            case 5:
                a.Kind = ActionKind::Mode;
                a.Index = arg & 1;
                break;
            case 6: a.Kind = ActionKind::Bonus; break;
            case 7:
                a.Kind = ActionKind::Factor;
                a.Index = arg % 7;
                break;
        }
        actions.push_back(a);
    }
    return actions;
}

// Typing '5' at 1000 in field 1 reads T1@1000:53, the character as a decimal code; a mode change
// to 1 reads M1. Parse relies on this layout, so the two must change together.
std::string Format(const std::vector<Action>& actions) {
    std::string line;
    for (const Action& a : actions) {
        if (!line.empty()) line += ';';
        const std::string where = std::to_string(a.Field) + "@" + std::to_string(a.Position);
        switch (a.Kind) {
            case ActionKind::Type:
                line += "T" + where + ":" + std::to_string(static_cast<unsigned>(a.Character));
                break;
            case ActionKind::Delete: line += "D" + where; break;
            case ActionKind::Paste: line += std::string(a.Replace ? "R" : "P") + where + ":" + Hex(a.Text); break;
            // Appended in pieces: GCC 12 at -O3 warns, wrongly, on a literal + a temporary string here.
            case ActionKind::Mode: line.append("M").append(std::to_string(a.Index)); break;
            case ActionKind::Bonus: line += "B"; break;
            case ActionKind::Factor: line.append("F").append(std::to_string(a.Index)); break;
        }
    }
    return line;
}

std::vector<Action> Parse(const std::string& line) {
    std::vector<Action> actions;
    std::size_t start = 0;
    while (start < line.size()) {
        std::size_t end = line.find(';', start);
        if (end == std::string::npos) end = line.size();
        const std::string item = line.substr(start, end - start);
        start = end + 1;
        // Skips the empty items that doubled semicolons leave.
        if (item.empty()) continue;
        Action a;
        const char k = item[0];
        if (k == 'M' || k == 'F') {
            a.Kind = k == 'M' ? ActionKind::Mode : ActionKind::Factor;
            a.Index = std::stoi(item.substr(1));
        } else if (k == 'B') {
            a.Kind = ActionKind::Bonus;
        } else {
            a.Kind = k == 'T' ? ActionKind::Type : k == 'D' ? ActionKind::Delete : ActionKind::Paste;
            a.Replace = k == 'R';
            // The field is one digit, which puts '@' at index 2 and the position at index 3,
            // running up to the colon or, for a delete, to the end.
            a.Field = item[1] - '0';
            const std::size_t colon = item.find(':');
            a.Position = std::stoi(item.substr(3, colon == std::string::npos ? std::string::npos : colon - 3));
            if (k == 'T') a.Character = static_cast<char32_t>(std::stoul(item.substr(colon + 1)));
            if (k == 'P' || k == 'R') a.Text = Unhex(item.substr(colon + 1));
        }
        actions.push_back(a);
    }
    return actions;
}

std::optional<std::string> FirstDivergence(const std::vector<Action>& actions) {
    auto recorder = std::make_unique<TRecordingBackend>();
    // The reference is taken before the application receives the pointer, as the recorder is still
    // needed to read the dialogs.
    TRecordingBackend& backend = *recorder;
    TApplication app(std::move(recorder));
    app.SetTitle(ApplicationTitle);
    TForm1* form = nullptr;
    app.CreateForm(form);
    WindowModel expected;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // Each step is compared with its own dialogs only, so those of earlier steps must go
        // first.
        backend.Dialogs.clear();
        ApplyToWindow(*form, actions[i]);
        const std::vector<Dialog> dialogs = expected.Apply(actions[i]);
        std::vector<Dialog> shown;
        for (const TShownDialog& d : backend.Dialogs)
            shown.push_back({d.Kind == TShownDialog::Error, d.Caption, d.Text});
        const Visible want = expected.Shown(), got = Observe(*form);
        // Dialogs must agree in number, order, kind, caption and text, even when the visible state
        // matches.
        if (got != want || shown != dialogs) {
            std::string why = "after step " + std::to_string(i + 1) + " (" + Format({actions[i]}) + "):\n  window " +
                              Describe(got) + ", " + std::to_string(shown.size()) + " dialog(s)\n  model  " +
                              Describe(want) + ", " + std::to_string(dialogs.size()) + " dialog(s)";
            for (const Dialog& d : shown) why += "\n  window dialog: " + d.Caption + " | " + d.Text;
            for (const Dialog& d : dialogs) why += "\n  model dialog:  " + d.Caption + " | " + d.Text;
            return why;
        }
    }
    return std::nullopt;
}

std::vector<Action> Shrink(std::vector<Action> actions,
                           const std::function<bool(const std::vector<Action>&)>& diverges) {
    // Ten actions are tried in chunks of 5, then 2, then 1. A list of one starts at chunk 0 and
    // comes back as it is.
    for (std::size_t chunk = actions.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t at = 0; at + chunk <= actions.size();) {
            std::vector<Action> fewer = actions;
            fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(at),
                        fewer.begin() + static_cast<std::ptrdiff_t>(at + chunk));
            // After a successful removal the next actions have moved up to this index, so it
            // advances only when the chunk had to stay.
            if (diverges(fewer)) actions = std::move(fewer);
            else at += chunk;
        }
    }
    return actions;
}

std::optional<Plan> ReadPlan(int argc, char** argv) {
    try {
        // Text that is no number, or one out of range, makes the conversion throw, and control
        // falls through to the usage line.
        if (argc == 3) return Plan{ActionSource(std::stoull(argv[1])), WindowModel(), std::stol(argv[2])};
    } catch (const std::exception&) {}
    std::fprintf(stderr, "usage: %s SEED STEPS\n", argc > 0 ? argv[0] : "plan");
    return std::nullopt;
}

}  // namespace model
