// The Win32 backend: native windows for the forms, the message loop, the message dialog and the
// error box.
#include <windows.h>

#include <commctrl.h>

#include "Win32Announcer.h"
#include "Win32ErrorBox.h"
#include "Win32Form.h"
#include "Win32MessageDialog.h"
#include "Win32MessageLoop.h"
#include "platform/Backend.h"

namespace {

class TWin32Backend : public TBackend {
public:
    void Initialize() override {
        INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&icc);
    }

    std::unique_ptr<TFormPeer> CreatePeers(TForm& form) override {
        auto peer = std::make_unique<TWin32FormPeer>(form);
        if (!FMainWindow) {
            FMainWindow = peer->Handle();
            // Made after every control of the window, so that it stands behind them all.
            FAnnouncer = std::make_unique<TWin32Announcer>(FMainWindow);
        }
        return peer;
    }

    void Run(TForm& mainForm) override {
        auto* peer = dynamic_cast<TWin32FormPeer*>(mainForm.Peer());
        if (!peer) return;
        peer->Show();
        RunMessageLoop(peer->Handle());
    }

    void ShowMessageDialog(const std::string& caption, const std::string& text) override {
        ShowWin32MessageDialog(Owner(), caption, text);
    }

    void ShowErrorBox(const std::string& caption, const std::string& text) override {
        ShowWin32ErrorBox(Owner(), caption, text);
    }

    void Announce(const std::vector<TAnnouncement>& announcements) override {
        // One text for all: a reader may cut the first short when the second comes.
        if (FAnnouncer) FAnnouncer->Say(CombinedText(announcements));
    }

private:
    HWND Owner() const { return IsWindow(FMainWindow) ? FMainWindow : nullptr; }
    HWND FMainWindow = nullptr;
    std::unique_ptr<TWin32Announcer> FAnnouncer;
};

}  // namespace

std::unique_ptr<TBackend> CreateBackend() { return std::make_unique<TWin32Backend>(); }
