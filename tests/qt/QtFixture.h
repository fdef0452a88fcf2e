// The calculator window on the real Qt backend, shown on the offscreen platform, and what the Qt
// tests read back from it: its widgets by component name, the boxes it opens, the colour its text
// is drawn in.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QColor>
#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "platform/Application.h"
#include "platform/qt/QtForm.h"
#include "ui/Unit1.h"

// Milliseconds any wait for the window lasts at most. Every wait ends as soon as what it waits for
// has happened; this bound only tells a hang from a slow answer, so it is far beyond what the
// slowest machine under load takes.
inline constexpr int EventDeadline = 60'000;

// Lets every event queued so far be handled: returns once a call queued behind them has run, or
// false if that takes longer than EventDeadline.
[[nodiscard]] bool AwaitQueuedEvents();

// A fresh application with Form1 shown, active and focused, as the program starts it.
class TShownForm1 {
public:
    TShownForm1();
    ~TShownForm1();

    TForm1& Form() const { return *Form1; }
    TQtFormPeer& Peer() const { return *static_cast<TQtFormPeer*>(Form1->Peer()); }
    QWidget& Window() const { return *Peer().Window(); }

    template <class W>
    W* Widget(const char* name) const {
        return Window().findChild<W*>(QString::fromUtf8(name));
    }

private:
    std::unique_ptr<TApplication> FApplication;
};

// What a modal box showed when it opened.
struct TSeenBox {
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QStringList Buttons;
    QRect Frame;
    bool ButtonIcons = false;  // a picture on any button
};

// Watches for modal boxes (message boxes and the error box) while it lives; each one is recorded
// and closed with a click on its first button, the way a user would, as soon as the box's own
// event loop runs.
class TBoxCloser : public QObject {
public:
    TBoxCloser();
    std::vector<TSeenBox> Seen;
    // Called with each box as it is found open, before it is recorded and closed.
    std::function<void(QDialog&)> Look;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Answer();
};

// The colour most of the widget's pixels inside its frame show.
QColor BackgroundOf(QWidget& widget);

// The colour the widget draws its text in, read from its rendering (unsmoothed) inside the frame:
// the pixel farthest from the background; invalid when nothing stands clearly apart from it.
QColor TextColourOf(QWidget& widget);
