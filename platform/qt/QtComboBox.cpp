#include "QtComboBox.h"

#include <QAbstractItemView>
#include <QSignalBlocker>

#include "QtStyle.h"

TQtComboBoxPeer::TQtComboBoxPeer(TComboBox& combo, QWidget* parent) : FCombo(combo), FWidget(new QComboBox(parent)) {
    FWidget->setEditable(false);
    for (const std::string& item : combo.Items()) FWidget->addItem(QString::fromStdString(item));
    // The open list marks the chosen entry; closed, Qt leaves the last one marked. Assistive
    // technology reads the entries from that list at any time, so it always marks the chosen one.
    QObject::connect(FWidget, &QComboBox::currentIndexChanged, FWidget, [this](int index) { MarkChosen(index); });
    ItemIndexChanged();
    FontChanged();
    // activated is raised for the user's picks only, never for setCurrentIndex().
    QObject::connect(FWidget, &QComboBox::activated, FWidget, [this](int index) { FCombo.UserSelected(index); });
}

void TQtComboBoxPeer::ItemIndexChanged() {
    const QSignalBlocker quiet(FWidget);
    FWidget->setCurrentIndex(FCombo.ItemIndex());
    MarkChosen(FCombo.ItemIndex());
}

void TQtComboBoxPeer::MarkChosen(int index) {
    QAbstractItemView* list = FWidget->view();
    const QModelIndex entry = FWidget->model()->index(index, FWidget->modelColumn(), FWidget->rootModelIndex());
    // Selected only: moving the list's current entry would move the reader's focus into the list.
    list->selectionModel()->select(entry, QItemSelectionModel::ClearAndSelect);
}

void TQtComboBoxPeer::FontChanged() { ApplyFont(*FWidget, FCombo.Font().Desc(), QPalette::ButtonText); }
