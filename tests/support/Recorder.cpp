/*
 * Gives every control of a form a peer that only counts notifications, and plays a user by calling
 * the components' User methods directly.
 */
#include "Recorder.h"

#include "platform/Form.h"
#include "support/Utf8.h"

namespace {

class TRecordingFormPeer : public TFormPeer {
public:
    std::vector<std::unique_ptr<TRecordingPeer>> Children;
    std::vector<TControl*> Attached;
    // Runs before Children is destroyed, so no control is left pointing at a dead peer; the
    // controls must therefore still exist.
    ~TRecordingFormPeer() override {
        for (TControl* c : Attached) c->SetPeer(nullptr);
    }
};

}  // namespace

std::unique_ptr<TFormPeer> TRecordingBackend::CreatePeers(TForm& form) {
    auto peer = std::make_unique<TRecordingFormPeer>();
    for (const auto& component : form.Components()) {
        auto* control = dynamic_cast<TControl*>(component.get());
        if (!control) continue;
        // Peers[...] creates a zeroed log on first use. The backend owns it, so counts outlast the
        // peer.
        peer->Children.push_back(std::make_unique<TRecordingPeer>(Peers[control->Name()]));
        control->SetPeer(peer->Children.back().get());
        peer->Attached.push_back(control);
    }
    return peer;
}

namespace user {

void Type(TEdit& edit, const std::u32string& characters) {
    for (char32_t c : characters) {
        TChar key = c;
        if (!edit.UserKeyPress(key)) continue;
        std::string text = edit.Text();
        // For "1级" the loop drops two continuation bytes, then one more pop removes the lead byte,
        // leaving "1".
        if (key == 8) {
            // Backspace removes the last character, whole (UTF-8 continuation bytes included).
            while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
            if (!text.empty()) text.pop_back();
        } else if (key >= 0x20) {
            utf8::Append(text, key);
        }  // a single-line field inserts no other control character
        // Reached even when the text is unchanged, as with a backspace in an empty field.
        edit.UserEdited(text);
    }
}

void Backspace(TEdit& edit) { Type(edit, U"\b"); }
void Paste(TEdit& edit, const std::string& text) { edit.UserEdited(text); }
void Choose(TComboBox& combo, int index) { combo.UserSelected(index); }
void Click(TCheckBox& check) { check.UserClicked(!check.Checked()); }

}  // namespace user
