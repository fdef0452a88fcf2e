#include "QtComboBox.h"

#include <QAbstractItemView>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include "platform/ErrorBoundary.h"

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

TQtComboBoxPeer::TQtComboBoxPeer(TComboBox& combo, QWidget* parent)
    : TQtControlPeer(combo, new QComboBox(parent), QPalette::ButtonText), FCombo(combo) {
    QComboBox* const box = Widget();
    box->setEditable(false);
    box->setItemDelegate(new TEntryDelegate(combo.ItemHeight(), box));
    for (const std::string& item : combo.Items()) box->addItem(QString::fromStdString(item));
    // The open list marks the chosen entry; closed, Qt leaves the last one marked. Assistive
    // technology reads the entries from that list at any time, so it always marks the chosen one.
    QObject::connect(box, &QComboBox::currentIndexChanged, box,
                     [this](int index) { Guarded([&] { MarkChosen(index); }); });
    ItemIndexChanged();
    FontChanged();
    // activated is raised for the user's picks only, never for setCurrentIndex().
    QObject::connect(box, &QComboBox::activated, box, [this](int index) { FCombo.UserSelected(index); });
}

void TQtComboBoxPeer::ItemIndexChanged() {
    const QSignalBlocker quiet(Widget());
    Widget()->setCurrentIndex(FCombo.ItemIndex());
    MarkChosen(FCombo.ItemIndex());
}

void TQtComboBoxPeer::MarkChosen(int index) {
    QComboBox* combo = Widget();
    QAbstractItemView* list = combo->view();
    const QModelIndex entry = combo->model()->index(index, combo->modelColumn(), combo->rootModelIndex());
    // Selected only: moving the list's current entry would move the reader's focus into the list.
    list->selectionModel()->select(entry, QItemSelectionModel::ClearAndSelect);
}
