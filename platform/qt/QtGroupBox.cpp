#include "QtGroupBox.h"

TQtGroupBoxPeer::TQtGroupBoxPeer(TGroupBox& group, QWidget* parent)
    : TQtControlPeer(group, new QGroupBox(parent), QPalette::WindowText), FGroup(group) {
    TextChanged();
    FontChanged();
}

void TQtGroupBoxPeer::TextChanged() { Widget()->setTitle(QString::fromStdString(FGroup.Caption())); }
