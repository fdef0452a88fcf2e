// Writes a burst of random player actions for the page, with what the window model predicts
// after each: one JSON object a line,
//   {"kind":"type|delete|paste|mode|bonus|factor","field":0|1,"position":N,"character":C,
//    "text":"...","replace":true|false,"index":N,
//    "boxes":[{"error":true|false,"caption":"...","text":"..."}],
//    "shown":{"Edit1":"...","Edit2":"...","Edit3":"...","Edit4":"...","mode":N,"bonus":true|false,
//             "factor":N,"colour3":"...","colour4":"..."}}
// Left out, as the page cannot be given it: the paste of an empty clipboard (the browser then does
// nothing).
// Usage: web_burst_plan SEED STEPS
#include <cstdio>
#include <string>

#include "model/Actions.h"

namespace {

std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            // An escape takes six characters and the terminator, so eight bytes are enough.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// These names are part of the output format, so changing one changes what the plan's reader must
// accept.
const char* KindName(model::ActionKind kind) {
    switch (kind) {
        case model::ActionKind::Type: return "type";
        case model::ActionKind::Delete: return "delete";
        case model::ActionKind::Paste: return "paste";
        case model::ActionKind::Mode: return "mode";
        case model::ActionKind::Bonus: return "bonus";
        case model::ActionKind::Factor: return "factor";
    }
    return "?";
}

const char* ColourName(model::Colour c) {
    switch (c) {
        case model::Colour::Default: return "default";
        case model::Colour::Blue: return "blue";
        case model::Colour::Green: return "green";
        case model::Colour::Red: return "red";
        case model::Colour::Other: return "other";
    }
    return "?";
}

}  // namespace

int main(int argc, char** argv) {
    auto plan = model::ReadPlan(argc, argv);
    // Without a plan the program ends with status 2 before writing any line.
    if (!plan) return 2;
    // A reference, so that the plan's own model carries its state from one action to the next.
    model::WindowModel& expected = plan->Expected;
    // The count rises only after the skip below, so exactly Steps lines are written however many
    // pastes are dropped.
    for (long step = 0; step < plan->Steps;) {
        const model::Action a = plan->Source.Next();
        // Skipped before Apply, so the model does not take an action that the page will never get.
        if (a.Kind == model::ActionKind::Paste && a.Text.empty()) continue;
        ++step;
        // The fields are written whatever the kind, so the lines share one shape. The character
        // goes out as its number and needs no escaping.
        std::string line = std::string("{\"kind\":\"") + KindName(a.Kind) + "\",\"field\":" + std::to_string(a.Field) +
                           ",\"position\":" + std::to_string(a.Position) +
                           ",\"character\":" + std::to_string(static_cast<unsigned long>(a.Character)) +
                           ",\"text\":" + Quoted(a.Text) + ",\"replace\":" + (a.Replace ? "true" : "false") +
                           ",\"index\":" + std::to_string(a.Index) + ",\"boxes\":[";
        // Apply must run before Shown, as the line reports the state that the action leaves.
        const std::vector<model::Dialog> boxes = expected.Apply(a);
        for (std::size_t i = 0; i < boxes.size(); ++i)
            line += std::string(i ? "," : "") + "{\"error\":" + (boxes[i].Error ? "true" : "false") +
                    ",\"caption\":" + Quoted(boxes[i].Caption) + ",\"text\":" + Quoted(boxes[i].Text) + "}";
        const model::Visible v = expected.Shown();
        line += "],\"shown\":{\"Edit1\":" + Quoted(v.Initial) + ",\"Edit2\":" + Quoted(v.Target) +
                ",\"Edit3\":" + Quoted(v.Experience) + ",\"Edit4\":" + Quoted(v.Reputation) +
                ",\"mode\":" + std::to_string(v.Mode) + ",\"bonus\":" + (v.Bonus ? "true" : "false") +
                ",\"factor\":" + std::to_string(v.Factor) + ",\"colour3\":\"" + ColourName(v.ExperienceColour) +
                "\",\"colour4\":\"" + ColourName(v.ReputationColour) + "\"}}";
        // Quoted has escaped any zero byte or newline, so c_str() gives the whole line and puts
        // adds its only line break.
        std::puts(line.c_str());
    }
    return 0;
}
