#include "QtEdit.h"

#include <limits>

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "QtGraphics.h"
#include "QtKeys.h"
#include "platform/ErrorBoundary.h"

TQtLineEdit::TQtLineEdit(TEdit& edit, QWidget* parent) : QLineEdit(parent), FEdit(edit) {
    // Every change of the text by the user arrives here, after the fact: typed characters as the
    // filter let them through, and unfiltered whatever no character brings (pastes, deletions and
    // undo, from keys or the context menu). Programmatic setText() never does.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { FEdit.UserEdited(text.toStdString()); });
}

void TQtLineEdit::keyPressEvent(QKeyEvent* event) {
    // Nothing may leave a Qt event handler as an exception.
    Guarded([&] { FilterKey(event); });
}

void TQtLineEdit::FilterKey(QKeyEvent* event) {
    const std::u32string typed = TypedCharacters(*event);
    if (typed.empty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (typed.size() > 1) {
        FEdit.UserKeyPresses(typed, [this](const TKeyAction& action) { CarryOut(action); });
        return;
    }
    const TKeyAction action = FEdit.UserKey(typed.front());
    // Native: the control codes keep their field actions (Ctrl+V pastes, Ctrl+C copies, 8 deletes).
    if (action.Kind == TKeyAction::Native) QLineEdit::keyPressEvent(event);
    else CarryOut(action);
}

void TQtLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    Guarded([&] { FilterCommit(event); });
}

void TQtLineEdit::FilterCommit(QInputMethodEvent* event) {
    const std::u32string committed = event->commitString().toStdU32String();
    if (committed.empty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Each committed character is offered on its own, in order; the composition still in
    // progress is kept as the input method left it.
    FEdit.UserKeyPresses(committed, [this](const TKeyAction& action) { CarryOut(action); });
    QInputMethodEvent rest(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&rest);
    event->accept();
}

void TQtLineEdit::CarryOut(const TKeyAction& action) {
    // Either reports through textEdited.
    if (action.Kind == TKeyAction::Backspace) backspace();
    if (action.Kind == TKeyAction::Insert) insert(QString::fromUcs4(&action.Key, 1));
}

TQtEditPeer::TQtEditPeer(TEdit& edit, QWidget* parent)
    : TQtControlPeer(edit, new TQtLineEdit(edit, parent), QPalette::Text), FEdit(edit) {
    TQtLineEdit* field = Widget();
    // A QLineEdit cuts pasted and set text at 32767 characters; the field has no limit.
    field->setMaxLength(std::numeric_limits<int>::max());
    field->setReadOnly(edit.ReadOnly());
    field->setText(QString::fromStdString(edit.Text()));
    field->setCursorPosition(0);
    ColorChanged();
}

void TQtEditPeer::TextChanged() {
    const QString text = QString::fromStdString(FEdit.Text());
    if (Widget()->text() == text) return;
    const QSignalBlocker quiet(Widget());
    Widget()->setText(text);
}

void TQtEditPeer::ColorChanged() {
    // The field's own colour behind the text, in every state: a read-only field keeps it too. The
    // text's ink is chosen for the ground, so it follows.
    QPalette palette = Widget()->palette();
    palette.setColor(QPalette::Base, ToQColor(FEdit.Color()));
    Widget()->setPalette(palette);
    FontChanged();
}
