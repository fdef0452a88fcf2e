// The web backend: the forms' windows on the page, the browser's own event loop and the two
// boxes. It shows and reports; behaviour stays in the components.
#pragma once

#include <memory>

#include "WebAnnouncer.h"
#include "platform/Backend.h"

class TWebBackend : public TBackend {
public:
    void Initialize() override;
    void TitleChanged(const std::string& title) override;
    std::unique_ptr<TFormPeer> CreatePeers(TForm& form) override;
    void Run(TForm& mainForm) override;
    void ShowMessageDialog(const std::string& caption, const std::string& text) override;
    void ShowErrorBox(const std::string& caption, const std::string& text) override;
    void Announce(const std::vector<TAnnouncement>& announcements) override;

private:
    std::unique_ptr<TWebAnnouncer> FAnnouncer;  // made with the page, before any window
};
