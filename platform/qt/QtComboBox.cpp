#include "QtComboBox.h"

#include <QAbstractItemView>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include "QtStyle.h"

namespace {

// Draws the open list's entries as a list's rows, each of the list's entry height (in the layout's
// 96-dpi pixels, which Qt scales with the screen).
class TEntryDelegate : public QStyledItemDelegate {
public:
    TEntryDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), FHeight(height) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), FHeight};
    }

private:
    int FHeight;
};

}  // namespace

TQtComboBoxPeer::TQtComboBoxPeer(TComboBox& combo, QWidget* parent) : FCombo(combo), FWidget(new QComboBox(parent)) {
    FWidget->setEditable(false);
    FWidget->setItemDelegate(new TEntryDelegate(combo.ItemHeight(), FWidget));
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
