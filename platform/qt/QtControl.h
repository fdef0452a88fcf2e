// The Qt 6 Widgets peers. Each shows one component as a native widget: it mirrors the component's
// state onto the widget and reports what the user did to the component. Nothing thrown ever
// leaves through Qt: a report goes to an entry point of the component, which runs inside the
// error boundary, and a signal or event handler that runs peer code of its own runs it inside
// Guarded().
//
// The native widget of one component: the peer holds the component and its widget (owned by the
// parent widget) and gives the widget the component's font, its text drawn in the font's colour.
// What else the widget shows and what it reports is for the subclass.
#pragma once

#include <QPalette>

#include "platform/Control.h"

class QWidget;

class TQtControlPeer : public TControlPeer {
public:
    // textRole: the palette role the widget draws its text through.
    TQtControlPeer(TControl& control, QWidget* widget, QPalette::ColorRole textRole);
    TQtControlPeer(const TQtControlPeer&) = delete;
    TQtControlPeer& operator=(const TQtControlPeer&) = delete;

    QWidget* Widget() const { return FWidget; }
    TControl& Control() const { return FControl; }

    void FontChanged() override;

private:
    TControl& FControl;
    QWidget* FWidget;  // owned by its parent widget
    QPalette::ColorRole FTextRole;
};
