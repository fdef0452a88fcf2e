#include "QtBackend.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QIcon>

#include "QtAccessibility.h"
#include "QtAnnouncer.h"
#include "QtCloseRequest.h"
#include "QtErrorBox.h"
#include "QtForm.h"
#include "QtMessageDialog.h"

namespace {

// The program takes no command-line arguments: Qt sees only the program's name.
int ArgumentCount = 1;
char ProgramName[] = "orvanthe-calc";
char* Arguments[] = {ProgramName, nullptr};

// The program carries its icon in every size it has as resources under :/icon/; every window
// shows it, with no installed file needed.
void SetProgramIcon() {
    QIcon icon;
    for (const QString& file : QDir(QStringLiteral(":/icon")).entryList(QDir::Files))
        icon.addFile(QStringLiteral(":/icon/") + file);
    if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

// Gives the program's windows their icon once the main window has been painted for the first
// time: the icon is for task bars and window lists, which take it from the window whenever it
// changes, and decoding its sizes before would only delay the window's first frame.
class TIconAfterFirstPaint : public QObject {
public:
    explicit TIconAfterFirstPaint(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: the painted frame reaches the screen first.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    SetProgramIcon();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

TQtBackend::TQtBackend() {
    // A test harness may have made the application already; there is only ever one.
    if (!QApplication::instance()) FOwnApplication = std::make_unique<QApplication>(ArgumentCount, Arguments);
    InstallAccessibility();
    InstallCloseWhileModal();
}

TQtBackend::~TQtBackend() = default;

void TQtBackend::Initialize() {
    // Task bars and Wayland compositors match the windows to the program's desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("orvanthe-calc"));
}

void TQtBackend::TitleChanged(const std::string& title) {
    // Every window of the program carries the title, so Qt appends nothing to their captions.
    QGuiApplication::setApplicationDisplayName(QString::fromStdString(title));
}

std::unique_ptr<TFormPeer> TQtBackend::CreatePeers(TForm& form) {
    auto peer = std::make_unique<TQtFormPeer>(form);
    if (!FMainWindow) {
        FMainWindow = peer->Window();
        FAnnouncer = new TQtAnnouncer(FMainWindow);
        new TIconAfterFirstPaint(FMainWindow);
    }
    return peer;
}

void TQtBackend::Run(TForm& mainForm) {
    auto* peer = dynamic_cast<TQtFormPeer*>(mainForm.Peer());
    if (!peer) return;
    peer->Show();
    QApplication::exec();
}

QWidget* TQtBackend::Owner() const {
    if (QWidget* active = QApplication::activeWindow()) return active;
    return FMainWindow && FMainWindow->isVisible() ? FMainWindow.data() : nullptr;
}

void TQtBackend::ShowMessageDialog(const std::string& caption, const std::string& text) {
    ShowQtMessageDialog(Owner(), caption, text);
}

void TQtBackend::ShowErrorBox(const std::string& caption, const std::string& text) {
    ShowQtErrorBox(Owner(), caption, text);
}

void TQtBackend::Announce(const std::vector<TAnnouncement>& announcements) {
    // One notification for all: a reader may cut the first short when the second is shown.
    if (FAnnouncer) FAnnouncer->Say(CombinedText(announcements));
}

std::unique_ptr<TBackend> CreateBackend() { return std::make_unique<TQtBackend>(); }
