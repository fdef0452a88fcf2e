// The narrow seam between the components and whatever shows them: the Win32, Qt or web backend in
// the programs, a recorder in the tests. It makes the native windows, runs the loop and shows the boxes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Announcement.h"

class TForm;
class TFormPeer;

class TBackend {
public:
    virtual ~TBackend() = default;

    virtual void Initialize() {}
    // The application's title changed (the taskbar's text on desktops that show one).
    virtual void TitleChanged(const std::string& /*title*/) {}
    // Builds the native window of form, with a peer attached to each of its controls.
    virtual std::unique_ptr<TFormPeer> CreatePeers(TForm& form) = 0;
    // Shows the main form and dispatches user actions until it is closed.
    virtual void Run(TForm& mainForm) = 0;
    // Modal, centred on the screen, the text with one "OK" button and no icon; returns once closed.
    virtual void ShowMessageDialog(const std::string& caption, const std::string& text) = 0;
    // Modal: the text with the stop icon and an OK button; returns once closed.
    virtual void ShowErrorBox(const std::string& caption, const std::string& text) = 0;
    // An action of the player's changed these result fields, in this order: a screen reader is to
    // say them once, politely (after what it is saying), whichever control has the focus.
    virtual void Announce(const std::vector<TAnnouncement>& announcements) = 0;
};

// The backend the program was linked with; each backend library defines it.
std::unique_ptr<TBackend> CreateBackend();
