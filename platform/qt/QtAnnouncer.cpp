#include "QtAnnouncer.h"

TQtAnnouncer::TQtAnnouncer(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    // Hidden until it has something to say: shown with the window, it would be read out empty.
    setVisible(false);
}

void TQtAnnouncer::Say(const std::string& text) {
    setAccessibleName(QString::fromStdString(text));
    // Each showing is one announcement: the bridge sends "showing" off, then on, with the name set.
    hide();
    show();
}
