/*
 * Turns model actions into QTest key and mouse events on the real widgets, and reads the outcome
 * back from those widgets. Apply picks the target control, places the caret first where text is
 * edited, then sends the key, paste or pick; named keys and typed characters from the model go
 * through Press. Afterwards Shown collects what the widgets display as a model::Visible, and
 * Mismatch compares the widgets with the components behind them. The player itself carries just
 * FClicks from one action to the next, while focus, caret and clipboard stay as the previous
 * action left them.
 */
#include "QtPlayer.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QListView>
#include <QTest>

#include "QtGraphics.h"
#include "model/TypingKeys.h"

namespace {

// A key press in Qt's words.
void Press(QWidget* widget, const model::KeyPress& k) {
    const Qt::KeyboardModifiers modifiers = k.Ctrl ? Qt::ControlModifier : Qt::NoModifier;
    using model::Key;
    switch (k.Named) {
        case Key::Character: return QTest::keyClick(widget, k.Character, modifiers);
        case Key::Backspace: return QTest::keyClick(widget, Qt::Key_Backspace, modifiers);
        case Key::Return: return QTest::keyClick(widget, Qt::Key_Return, modifiers);
        case Key::Escape: return QTest::keyClick(widget, Qt::Key_Escape, modifiers);
        case Key::Delete: return QTest::keyClick(widget, Qt::Key_Delete, modifiers);
        case Key::Home: return QTest::keyClick(widget, Qt::Key_Home, modifiers);
        case Key::End: return QTest::keyClick(widget, Qt::Key_End, modifiers);
        case Key::Right: return QTest::keyClick(widget, Qt::Key_Right, modifiers);
    }
}

}  // namespace

// Index 0 is Edit1 and any other value is Edit2, so an index out of range is not caught here.
QLineEdit* TQtPlayer::Field(int index) const { return FWindow.Widget<QLineEdit>(index == 0 ? "Edit1" : "Edit2"); }

void TQtPlayer::PlaceCaret(QLineEdit* field, int position) {
    // The click gives the field focus and may leave the caret anywhere in the text; the keys sent
    // below then bring it to the wanted position, so a field that already has focus needs no
    // click.
    if (QApplication::focusWidget() != field) QTest::mouseClick(field, Qt::LeftButton);
    // Positions count characters; every character the tests put in a field is one UTF-16 unit
    // and one caret step.
    for (const model::KeyPress& k : model::CaretKeys(std::size_t(field->text().size()), position)) Press(field, k);
}

void TQtPlayer::Type(QLineEdit* field, char32_t c) {
    if (const std::optional<model::KeyPress> key = model::KeyTyping(c)) return Press(field, *key);
    // What no key of a plain keyboard types arrives as a key event carrying its text, as an
    // input method or a compose sequence delivers it.
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
}

void TQtPlayer::Pick(const char* comboName, int index) {
    auto* combo = FWindow.Widget<QComboBox>(comboName);
    // F4 opens the list; the item is then clicked like any pick, even the one already shown.
    combo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(combo, Qt::Key_F4);
    QAbstractItemView* list = combo->view();
    // The view sits in a popup window of its own, so the wait is on list->window() and not on the
    // main window. Running out of time only logs a warning, and the click below is sent all the
    // same.
    if (!QTest::qWaitForWindowExposed(list->window(), EventDeadline))
        qWarning("list %s did not open within %d ms", comboName, EventDeadline);
    // visualRect gives the entry's rectangle in the viewport's coordinates, which is why the click
    // goes to the viewport and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(index, 0)).center());
    // Waiting for the list to close keeps the next action's input from arriving while the popup is
    // still open.
    if (!QTest::qWaitFor([&] { return !list->isVisible(); }, EventDeadline))
        qWarning("list %s did not close within %d ms after a click on entry %d", comboName, EventDeadline, index);
}

void TQtPlayer::Apply(const model::Action& a) {
    using model::ActionKind;
    switch (a.Kind) {
        case ActionKind::Type: {
            QLineEdit* field = Field(a.Field);
            PlaceCaret(field, a.Position);
            Type(field, a.Character);
            break;
        }
        case ActionKind::Delete: {
            QLineEdit* field = Field(a.Field);
            PlaceCaret(field, a.Position);
            // Delete removes the character to the right of the caret: with "110" and Position 1,
            // the middle digit goes.
            Press(field, {model::Key::Delete});
            break;
        }
        case ActionKind::Paste: {
            QLineEdit* field = Field(a.Field);
            // The clipboard has to hold the text before Shift+Insert is sent below, since the
            // field reads it at that moment.
            QApplication::clipboard()->setText(QString::fromStdString(a.Text));
            if (a.Replace) {
                // Position plays no part in a replacing paste: from caret 0, Shift+End selects the
                // whole text, and Shift+Insert then puts the clipboard text in place of the
                // selection.
                PlaceCaret(field, 0);
                QTest::keyClick(field, Qt::Key_End, Qt::ShiftModifier);
            } else {
                PlaceCaret(field, a.Position);
            }
            QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        }
        case ActionKind::Mode: Pick("ComboBox1", a.Index); break;
        case ActionKind::Factor: Pick("ComboBox2", a.Index); break;
        case ActionKind::Bonus: {
            auto* check = FWindow.Widget<QCheckBox>("CheckBox1");
            // Clicks one, three, five go by mouse and two, four, six by Space, so a run with
            // several Bonus actions exercises both ways of toggling the box.
            if (FClicks++ % 2 == 0) {
                QTest::mouseClick(check, Qt::LeftButton);
            } else {
                check->setFocus(Qt::TabFocusReason);
                QTest::keyClick(check, Qt::Key_Space);
            }
            break;
        }
    }
}

model::Colour ColourOf(const QColor& c) {
    // The default is tested first, so it wins if the system's window text happens to equal one of
    // the colours below. The comparisons are exact: a shade that is off by one comes out as Other.
    if (c == ToQColor(clWindowText)) return model::Colour::Default;
    if (c == QColor(0, 0, 255)) return model::Colour::Blue;
    if (c == QColor(0, 128, 0)) return model::Colour::Green;
    if (c == QColor(255, 0, 0)) return model::Colour::Red;
    return model::Colour::Other;
}

// Reads the widgets alone and never the components, so a change that did not reach the screen
// shows up as a difference from the model.
model::Visible TQtPlayer::Shown() const {
    auto text = [&](const char* name) { return FWindow.Widget<QLineEdit>(name)->text().toStdString(); };
    auto colour = [&](const char* name) {
        // Naming the Active group keeps the answer the same whether or not the window is active at
        // the time.
        return ColourOf(FWindow.Widget<QLineEdit>(name)->palette().color(QPalette::Active, QPalette::Text));
    };
    model::Visible v;
    v.Initial = text("Edit1");
    v.Target = text("Edit2");
    v.Mode = FWindow.Widget<QComboBox>("ComboBox1")->currentIndex();
    v.Bonus = FWindow.Widget<QCheckBox>("CheckBox1")->isChecked();
    v.Experience = text("Edit3");
    v.Reputation = text("Edit4");
    v.ExperienceColour = colour("Edit3");
    v.ReputationColour = colour("Edit4");
    v.Factor = FWindow.Widget<QComboBox>("ComboBox2")->currentIndex();
    return v;
}

// An empty result means that widgets and components agree; otherwise each difference adds one
// fragment, so several can be reported together.
QString TQtPlayer::Mismatch() const {
    const TForm1& f = FWindow.Form();
    QString why;
    auto field = [&](const char* name, const TEdit& edit) {
        auto* w = FWindow.Widget<QLineEdit>(name);
        if (w->text().toStdString() != edit.Text())
            why += QStringLiteral(" %1 shows other text than its component;").arg(name);
        if (w->hasSelectedText()) why += QStringLiteral(" %1 keeps a selection;").arg(name);
    };
    field("Edit1", *f.Edit1);
    field("Edit2", *f.Edit2);
    field("Edit3", *f.Edit3);
    field("Edit4", *f.Edit4);
    if (FWindow.Widget<QComboBox>("ComboBox1")->currentIndex() != f.ComboBox1->ItemIndex()) why += " mode index;";
    if (FWindow.Widget<QComboBox>("ComboBox2")->currentIndex() != f.ComboBox2->ItemIndex()) why += " factor index;";
    if (FWindow.Widget<QCheckBox>("CheckBox1")->isChecked() != f.CheckBox1->Checked()) why += " bonus box;";
    return why;
}
