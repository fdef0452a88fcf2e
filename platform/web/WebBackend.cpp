#include "WebBackend.h"

#include <emscripten/emscripten.h>

#include "WebErrorBox.h"
#include "WebForm.h"
#include "WebMessageDialog.h"

void TWebBackend::Initialize() { FAnnouncer = std::make_unique<TWebAnnouncer>(); }

void TWebBackend::TitleChanged(const std::string& title) { orv_page_set_title(title.c_str()); }

std::unique_ptr<TFormPeer> TWebBackend::CreatePeers(TForm& form) { return std::make_unique<TWebFormPeer>(form); }

void TWebBackend::Run(TForm& mainForm) {
    auto* peer = dynamic_cast<TWebFormPeer*>(mainForm.Peer());
    if (!peer) return;
    if (FAnnouncer) FAnnouncer->UseFont(mainForm.Font().Desc());
    peer->Show();
    // The browser's event loop dispatches from here on. main() must not return, or the
    // application and its forms would be destroyed under the page: the program leaves it with
    // everything alive, and the page's listeners call in until the page is closed.
    emscripten_exit_with_live_runtime();
}

void TWebBackend::ShowMessageDialog(const std::string& caption, const std::string& text) {
    ShowWebMessageDialog(caption, text);
}

void TWebBackend::ShowErrorBox(const std::string& caption, const std::string& text) { ShowWebErrorBox(caption, text); }

void TWebBackend::Announce(const std::vector<TAnnouncement>& announcements) {
    // One text for all: a region whose text changes twice at once may be read only the second time.
    if (FAnnouncer) FAnnouncer->Say(CombinedText(announcements));
}

std::unique_ptr<TBackend> CreateBackend() { return std::make_unique<TWebBackend>(); }
