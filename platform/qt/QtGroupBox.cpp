/*
 * Builds a QGroupBox for a group component and copies the component's caption onto it as title.
 */
#include "QtGroupBox.h"

TQtGroupBoxPeer::TQtGroupBoxPeer(TGroupBox& group, QWidget* parent)
    : TQtControlPeer(group, new QGroupBox(parent), QPalette::WindowText), FGroup(group) {
    CaptionChanged();
    FontChanged();
}

void TQtGroupBoxPeer::CaptionChanged() { Widget()->setTitle(QString::fromStdString(FGroup.Caption())); }
