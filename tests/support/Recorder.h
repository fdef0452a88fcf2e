// A recording backend and a simulated user, so that a test reads as "these actions, then the
// window shows this". The recorder stands where Win32 or Qt would: it shows nothing, and counts
// what the components told their peers and which dialogs were asked for.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"

struct TShownDialog {
    enum TKind { Message, Error } Kind;
    std::string Caption;
    std::string Text;
    bool operator==(const TShownDialog&) const = default;
};

// Notifications one control's peer received.
struct TPeerLog {
    int Caption = 0, Text = 0, Font = 0, Color = 0, ItemIndex = 0, Checked = 0;
};

// A peer that counts each notification in its log.
class TRecordingPeer : public TControlPeer {
public:
    explicit TRecordingPeer(TPeerLog& log) : FLog(log) {}
    void CaptionChanged() override { ++FLog.Caption; }
    void TextChanged() override { ++FLog.Text; }
    void FontChanged() override { ++FLog.Font; }
    void ColorChanged() override { ++FLog.Color; }
    void ItemIndexChanged() override { ++FLog.ItemIndex; }
    void CheckedChanged() override { ++FLog.Checked; }

private:
    TPeerLog& FLog;
};

class TRecordingBackend : public TBackend {
public:
    std::unique_ptr<TFormPeer> CreatePeers(TForm& form) override;
    void Run(TForm&) override { ++Runs; }
    void ShowMessageDialog(const std::string& caption, const std::string& text) override {
        Dialogs.push_back({TShownDialog::Message, caption, text});
    }
    void ShowErrorBox(const std::string& caption, const std::string& text) override {
        Dialogs.push_back({TShownDialog::Error, caption, text});
    }
    void Announce(const std::vector<TAnnouncement>& announcements) override { Announced.push_back(announcements); }

    std::vector<TShownDialog> Dialogs;
    std::vector<std::vector<TAnnouncement>> Announced;  // one entry for each call
    std::map<std::string, TPeerLog> Peers;              // by component name
    int Runs = 0;
};

// Drives components the way a native control would: a typed character is offered to the key
// handler first and inserted at the end only if it survives; a paste skips the handler.
namespace user {
void Type(TEdit& edit, const std::u32string& characters);
void Backspace(TEdit& edit);
void Paste(TEdit& edit, const std::string& text);  // replaces the whole text
void Choose(TComboBox& combo, int index);
void Click(TCheckBox& check);
}  // namespace user
