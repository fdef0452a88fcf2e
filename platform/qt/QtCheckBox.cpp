#include "QtCheckBox.h"

#include <QSignalBlocker>

#include "QtStyle.h"

TQtCheckBoxPeer::TQtCheckBoxPeer(TCheckBox& check, QWidget* parent) : FCheck(check), FWidget(new QCheckBox(parent)) {
    TextChanged();
    CheckedChanged();
    FontChanged();
    // clicked is raised for the user's toggles only, never for setChecked().
    QObject::connect(FWidget, &QCheckBox::clicked, FWidget, [this](bool checked) { FCheck.UserClicked(checked); });
}

void TQtCheckBoxPeer::TextChanged() { FWidget->setText(QString::fromStdString(FCheck.Caption())); }

void TQtCheckBoxPeer::CheckedChanged() {
    const QSignalBlocker quiet(FWidget);
    FWidget->setChecked(FCheck.Checked());
}

void TQtCheckBoxPeer::FontChanged() { ApplyFont(*FWidget, FCheck.Font().Desc(), QPalette::WindowText); }
