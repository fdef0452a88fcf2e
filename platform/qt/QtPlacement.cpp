/*
 * Centres a window by passing the screen's work area and the window's frame size to
 * CentredOnScreen.
 */
#include "QtPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/Placement.h"

void CentreOnScreen(QWidget& window) {
    QScreen* screen = window.isVisible() ? window.screen() : QGuiApplication::primaryScreen();
    // primaryScreen() is null when no screen is connected; the window then stays where it is.
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize outer = window.frameGeometry().size();
    const TScreenPoint corner =
        CentredOnScreen({area.x(), area.y(), area.width(), area.height()}, outer.width(), outer.height());
    // A top-level widget's position is its frame's top-left corner.
    if (window.pos() != QPoint(corner.X, corner.Y)) window.move(corner.X, corner.Y);
}
