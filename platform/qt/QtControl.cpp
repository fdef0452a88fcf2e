/*
 * Applies the component's current font to its widget through ApplyFont, in the stored palette
 * role.
 */
#include "QtControl.h"

#include "QtGraphics.h"

TQtControlPeer::TQtControlPeer(TControl& control, QWidget* widget, QPalette::ColorRole textRole)
    : FControl(control), FWidget(widget), FTextRole(textRole) {}

void TQtControlPeer::FontChanged() { ApplyFont(*FWidget, FControl.Font().Desc(), FTextRole); }
