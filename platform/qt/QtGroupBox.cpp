#include "QtGroupBox.h"

#include "QtStyle.h"

TQtGroupBoxPeer::TQtGroupBoxPeer(TGroupBox& group, QWidget* parent) : FGroup(group), FWidget(new QGroupBox(parent)) {
    TextChanged();
    FontChanged();
}

void TQtGroupBoxPeer::TextChanged() { FWidget->setTitle(QString::fromStdString(FGroup.Caption())); }

void TQtGroupBoxPeer::FontChanged() { ApplyFont(*FWidget, FGroup.Font().Desc(), QPalette::WindowText); }
