#include "QtComboBox.h"

#include <QSignalBlocker>

#include "QtStyle.h"

TQtComboBoxPeer::TQtComboBoxPeer(TComboBox& combo, QWidget* parent) : FCombo(combo), FWidget(new QComboBox(parent)) {
    FWidget->setEditable(false);
    for (const std::string& item : combo.Items()) FWidget->addItem(QString::fromStdString(item));
    ItemIndexChanged();
    FontChanged();
    // activated is raised for the user's picks only, never for setCurrentIndex().
    QObject::connect(FWidget, &QComboBox::activated, FWidget, [this](int index) { FCombo.UserSelected(index); });
}

void TQtComboBoxPeer::ItemIndexChanged() {
    const QSignalBlocker quiet(FWidget);
    FWidget->setCurrentIndex(FCombo.ItemIndex());
}

void TQtComboBoxPeer::FontChanged() { ApplyFont(*FWidget, FCombo.Font().Desc(), QPalette::ButtonText); }
