/*
 * Watches X11 events for window-manager close messages and, while a modal window is open, queues a
 * close on the other top-level window the message names. Installing looks up both atoms once, and
 * the filter compares client messages against them. Install after the QGuiApplication exists, or
 * nothing happens.
 */
#include "QtCloseRequest.h"

#include <cstdlib>
#include <cstring>

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

namespace {

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
    // Passing 0 creates the atom if it is missing; a failed request yields XCB_ATOM_NONE.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

class TCloseWhileModal : public QAbstractNativeEventFilter {
public:
    explicit TCloseWhileModal(xcb_connection_t* connection)
        : FProtocols(InternAtom(connection, "WM_PROTOCOLS")),
          FDeleteWindow(InternAtom(connection, "WM_DELETE_WINDOW")) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // Events sent by another client carry the top bit: 161 & 0x7F gives 33,
        // XCB_CLIENT_MESSAGE.
        if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE) return false;
        const auto* request = static_cast<const xcb_client_message_event_t*>(message);
        if (request->format != 32 || request->type != FProtocols || request->data.data32[0] != FDeleteWindow)
            return false;
        QWindow* modal = QGuiApplication::modalWindow();
        if (!modal) return false;  // Qt delivers it itself
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            // winId() would create a native window where there is none, so handle() is tested
            // first.
            if (window == modal || !window->handle() || window->winId() != request->window) continue;
            // Later, from the event loop: closing may end nested loops, never from inside Qt's
            // own event dispatch. QWindow::close() is let through a modal block.
            QMetaObject::invokeMethod(
                window,
                [w = QPointer<QWindow>(window)] {
                    // The pointer is null if the window was destroyed before the queued call ran.
                    if (w) w->close();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    xcb_atom_t FProtocols, FDeleteWindow;
};

}  // namespace

void InstallCloseWhileModal() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return;
    // Qt does not own the filter, so static storage keeps it alive.
    static TCloseWhileModal filter(x11->connection());
    qGuiApp->installNativeEventFilter(&filter);
}
