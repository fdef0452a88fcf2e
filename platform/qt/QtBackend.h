// The Qt 6 Widgets backend: the application's QApplication, the forms' native windows, the event
// loop and the two boxes. It shows and reports; behaviour stays in the components.
#pragma once

#include <memory>

#include <QPointer>
#include <QWidget>

#include "platform/Backend.h"

class QApplication;
class TQtAnnouncer;

class TQtBackend : public TBackend {
public:
    TQtBackend();
    ~TQtBackend() override;

    void Initialize() override;
    void TitleChanged(const std::string& title) override;
    std::unique_ptr<TFormPeer> CreatePeers(TForm& form) override;
    void Run(TForm& mainForm) override;
    void ShowMessageDialog(const std::string& caption, const std::string& text) override;
    void ShowErrorBox(const std::string& caption, const std::string& text) override;
    void Announce(const std::vector<TAnnouncement>& announcements) override;

private:
    QWidget* Owner() const;

    std::unique_ptr<QApplication> FOwnApplication;  // none when the process made its own
    QPointer<QWidget> FMainWindow;
    QPointer<TQtAnnouncer> FAnnouncer;  // in the main window, which owns it
};
