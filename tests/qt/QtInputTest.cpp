// The user's actions on the real widgets, as Qt delivers them: key presses and input-method
// commits into the level fields, picks in the lists, clicks on the check box; and what the window
// shows after them, read from the widgets and their rendering.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "QtFixture.h"
#include "core/Sum.h"
#include "platform/Amount.h"
#include "platform/Contrast.h"
#include "platform/IntegerText.h"
#include "platform/qt/QtGraphics.h"

namespace {

// Drives the shown calculator window with synthetic keys, clicks, input-method commits, palette
// changes and direct component sets, then checks the outcome on the Qt widget, on the form's
// component, or on both. Expected amounts come mostly from core::sum through Cost, so these tests
// cover the path from event to displayed text and not the sums themselves. A TBoxCloser has to be
// alive before an action that opens a modal box, because the action returns only once that box has
// been closed. The clipboard and the application palette are shared by the whole process, so a
// test that depends on them sets them itself.
const QString DigitsOnly = QStringLiteral("只能输入数字");

// Gives the amount as a result field shows it: the sum for the levels in decimal text, before any
// bonus or multiplier.
QString Cost(int initial, int target, core::SumColumn column) {
    return QString::fromStdString(IntToStr(core::sum(initial, target, column)));
}

// Replaces a level field's digits by keys alone, never passing through an empty field: the new
// digits go in front, then Delete removes the old ones.
void TypeLevel(QLineEdit* field, const QString& digits) {
    // The old length is read before typing, since the new digits change it. Typing "45" over "110"
    // gives "4110", then "45110" with the cursor after the 5, and three Deletes leave "45".
    // Clearing the field first would open the error box, as an empty text does not convert. The
    // window recalculates on the way, so the text in between must convert too.
    const int old = static_cast<int>(field->text().size());
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClicks(field, digits);
    for (int i = 0; i < old; ++i) QTest::keyClick(field, Qt::Key_Delete);
}

// The first target level whose character experience from level 0 lies in [low, high).
int TargetCosting(std::int64_t low, std::int64_t high) {
    // Scans upward and stops at the first match, so the lowest fitting level is returned. The
    // lower bound counts and the upper one does not: with 100000 and 1000000 a cost of exactly
    // 100000 fits and 1000000 does not.
    for (int target = 1; target <= 110; ++target) {
        const std::int64_t v = core::sum(0, target, core::ColumnCharacterExp);
        if (v >= low && v < high) return target;
    }
    // No level costs an amount in the range; -1 can't be mistaken for a level, as the scan starts
    // at 1.
    return -1;
}

}  // namespace

// Each test builds its own TShownForm1, so it starts from a new window with levels 0 and 110 and
// results of "0", and no typed text carries over. A slot whose name ends in _data supplies the
// rows for the slot of the same name without that ending, which then runs once per row.
class QtInputTest : public QObject {
    Q_OBJECT

private slots:
    // Typing "5" after the initial "0" recalculates at once.
    void typingFiveAfterZero() {
        TShownForm1 w;
        TBoxCloser boxes;
        auto* edit1 = w.Widget<QLineEdit>("Edit1");
        // The key events below are sent straight to the widget, so they would not reveal a wrong
        // initial focus; this line checks it.
        QCOMPARE(QApplication::focusWidget(), edit1);
        // The cursor goes behind the "0" first, so that the digit is appended and the text becomes
        // "05", which converts to level 5.
        QTest::keyClick(edit1, Qt::Key_End);
        QTest::keyClicks(edit1, QStringLiteral("5"));
        QCOMPARE(edit1->text(), QStringLiteral("05"));
        QCOMPARE(w.Form().Edit1->Text(), std::string("05"));
        QCOMPARE(w.Widget<QLineEdit>("Edit3")->text(), QStringLiteral("100921329"));
        QCOMPARE(w.Widget<QLineEdit>("Edit4")->text(), QStringLiteral("0"));
        // The amount 100921329 is above 1000000, hence the red band.
        QCOMPARE(TextColourOf(*w.Widget<QLineEdit>("Edit3")), QColor(255, 0, 0));
        QVERIFY(boxes.Seen.empty());
    }

    void refusedCharacters_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        // The number of boxes expected, 0 or 1. An empty text column does not mean a key without
        // text: it lets QTest choose the text for the key.
        QTest::addColumn<int>("boxes");
        QTest::newRow("letter") << int(Qt::Key_A) << 0 << QStringLiteral("a") << 1;
        QTest::newRow("capital") << int(Qt::Key_Q) << int(Qt::ShiftModifier) << QStringLiteral("Q") << 1;
        // Space is not skipped as harmless blank input: it raises the box like a letter.
        QTest::newRow("space") << int(Qt::Key_Space) << 0 << QStringLiteral(" ") << 1;
        QTest::newRow("minus") << int(Qt::Key_Minus) << 0 << QStringLiteral("-") << 1;
        // No key stands for this character, so the row carries only its text; the filter must
        // judge by the text.
        QTest::newRow("Chinese") << int(Qt::Key_unknown) << 0 << QStringLiteral("级") << 1;
        // Ctrl+letter is its control code, whatever text the platform reports: refused too.
        QTest::newRow("Ctrl+V with digits to paste") << int(Qt::Key_V) << int(Qt::ControlModifier) << QString() << 1;
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << QString() << 1;
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier) << QStringLiteral("\x01") << 1;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << QString() << 1;
        // The other control characters Windows makes of Ctrl chords, and Ctrl+Space's space.
        const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        // Here the text is the control character itself, while the next rows leave the text to
        // QTest; both must end in one box.
        QTest::newRow("Ctrl+[") << int(Qt::Key_BracketLeft) << int(Qt::ControlModifier) << QStringLiteral("\x1b") << 1;
        QTest::newRow("Ctrl+\\") << int(Qt::Key_Backslash) << int(Qt::ControlModifier) << QString() << 1;
        QTest::newRow("Ctrl+]") << int(Qt::Key_BracketRight) << int(Qt::ControlModifier) << QString() << 1;
        QTest::newRow("Ctrl+Shift+6") << int(Qt::Key_AsciiCircum) << ctrlShift << QString() << 1;
        QTest::newRow("Ctrl+Shift+-") << int(Qt::Key_Underscore) << ctrlShift << QString() << 1;
        QTest::newRow("Ctrl+Shift+2") << int(Qt::Key_At) << ctrlShift << QString() << 1;
        QTest::newRow("Ctrl+Space") << int(Qt::Key_Space) << int(Qt::ControlModifier) << QString() << 1;
        // Ctrl chords Windows makes nothing of act on the field without the filter.
        QTest::newRow("Ctrl+6") << int(Qt::Key_6) << int(Qt::ControlModifier) << QStringLiteral("6") << 0;
        // Carriage return passes the filter and inserts nothing.
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << QString() << 0;
    }

    // A refused character: exactly one digits-only box, titled, one "OK", no icon, centred; the
    // field and the results stay as they were.
    void refusedCharacters() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, boxes);
        TShownForm1 w;
        // Makes the Ctrl+V row meaningful: if the paste got through, the field would read "07" and
        // not "0".
        QApplication::clipboard()->setText(QStringLiteral("7"));
        TBoxCloser closer;
        auto* edit1 = w.Widget<QLineEdit>("Edit1");
        QTest::keyClick(edit1, Qt::Key_End);
        // textEdited is emitted for the user's edits, so a count of 0 also rules out a character
        // that was inserted and then taken back, which comparing the final text would miss.
        QSignalSpy edited(edit1, &QLineEdit::textEdited);
        // keyClick derives the text from the key. sendKeyEvent passes the row's text unchanged,
        // which characters without a key of their own and the control characters given in the rows
        // need.
        if (text.isEmpty()) QTest::keyClick(edit1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        else QTest::sendKeyEvent(QTest::Click, edit1, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
        // No wait is needed: the box runs its own event loop inside the key press, so by now it
        // has been recorded and closed.
        QCOMPARE(int(closer.Seen.size()), boxes);
        QCOMPARE(edit1->text(), QStringLiteral("0"));
        QCOMPARE(w.Form().Edit1->Text(), std::string("0"));
        QCOMPARE(edited.count(), 0);
        QCOMPARE(w.Widget<QLineEdit>("Edit3")->text(), QStringLiteral("0"));
        // Matters for Escape above all: the key closes neither the window nor anything else behind
        // the box.
        QVERIFY(w.Window().isVisible());
        // With no box expected Seen is empty, and front() below must not be called on an empty
        // vector.
        if (boxes == 0) return;
        const TSeenBox& box = closer.Seen.front();
        QCOMPARE(box.Title, QString::fromUtf8(ApplicationTitle));
        QCOMPARE(box.Text, DigitsOnly);
        QCOMPARE(box.Buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(box.Icon, QMessageBox::NoIcon);
        QVERIFY(!box.ButtonIcons);
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // The distance is the sum of the horizontal and vertical offsets, so 2 pixels across and 2
        // down still pass. The slack absorbs rounding when sizes are odd.
        QVERIFY2((box.Frame.center() - centre).manhattanLength() <= 4, "the box is not centred on the screen");
    }

    // The digits-only box stands in the middle of the screen wherever the window has been moved.
    void digitsOnlyBoxInTheMiddleOfTheScreenWhereverTheWindowIs() {
        TShownForm1 w;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // One position near the top left of the screen, one towards the bottom right, so a box
        // placed relative to the window would be off in opposite directions.
        for (const QPoint corner : {screen.topLeft() + QPoint(10, 10), screen.bottomRight() - QPoint(540, 200)}) {
            w.Window().move(corner);
            // A move may take effect only after further events, so the position is polled until it
            // is reached.
            QTRY_COMPARE_WITH_TIMEOUT(w.Window().frameGeometry().topLeft(), corner, EventDeadline);
            // Guards the test's own premise: with the window's centre more than 100 pixels from
            // the screen's, a box centred on the window can't pass the 2-pixel check below.
            QVERIFY((w.Window().frameGeometry().center() - screen.center()).manhattanLength() > 100);
            // A new closer for each position, so that Seen holds just the box opened there.
            TBoxCloser closer;
            QTest::keyClicks(w.Widget<QLineEdit>("Edit1"), QStringLiteral("a"));
            QCOMPARE(int(closer.Seen.size()), 1);
            const QRect box = closer.Seen.front().Frame;
            QVERIFY2(
                (box.center() - screen.center()).manhattanLength() <= 2,
                qPrintable(
                    QStringLiteral("box at %1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
        }
    }

    // Backspace and Delete edit the field; Shift+Insert pastes without the filter, as the
    // context menu's Paste does.
    void editingKeysActOnTheField() {
        TShownForm1 w;
        TBoxCloser closer;
        auto* edit1 = w.Widget<QLineEdit>("Edit1");
        auto* edit2 = w.Widget<QLineEdit>("Edit2");
        edit2->setFocus();
        // The field starts as "110": Backspace at its end leaves "11", Left puts the cursor
        // between the two digits, and Delete removes the second, leaving "1".
        QTest::keyClick(edit2, Qt::Key_End);
        QTest::keyClick(edit2, Qt::Key_Backspace);
        QCOMPARE(edit2->text(), QStringLiteral("11"));
        QCOMPARE(w.Widget<QLineEdit>("Edit3")->text(), Cost(0, 11, core::ColumnCharacterExp));
        QTest::keyClick(edit2, Qt::Key_Left);
        QTest::keyClick(edit2, Qt::Key_Delete);
        QCOMPARE(edit2->text(), QStringLiteral("1"));
        QCOMPARE(w.Widget<QLineEdit>("Edit3")->text(), Cost(0, 1, core::ColumnCharacterExp));

        QApplication::clipboard()->setText(QStringLiteral("7"));
        edit1->setFocus();
        // Home puts the pasted "7" in front of the "0", giving "70". That is above the target of
        // 1, and the amount must still be what core::sum returns for those levels.
        QTest::keyClick(edit1, Qt::Key_Home);
        QTest::keyClick(edit1, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(edit1->text(), QStringLiteral("70"));
        QCOMPARE(w.Form().Edit1->Text(), std::string("70"));
        QCOMPARE(w.Widget<QLineEdit>("Edit3")->text(), Cost(70, 1, core::ColumnCharacterExp));
        QVERIFY(closer.Seen.empty());

        // The context menu's Paste is not filtered either: a letter arrives, and the level
        // no longer converts.
        QApplication::clipboard()->setText(QStringLiteral("x"));
        QTest::keyClick(edit1, Qt::Key_End);
        // The caller owns the menu. The clipboard is filled before this call because Paste is
        // enabled or disabled when the menu is created.
        std::unique_ptr<QMenu> menu(edit1->createStandardContextMenu());
        QAction* paste = nullptr;
        // The action's text may carry its shortcut after the name, so only the beginning is
        // compared.
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QStringLiteral("&Paste"))) paste = action;
        QVERIFY(paste && paste->isEnabled());
        paste->trigger();
        QCOMPARE(edit1->text(), QStringLiteral("70x"));
        QCOMPARE(w.Form().Edit1->Text(), std::string("70x"));
        // The single box comes from the failed conversion, not from the character filter: its text
        // quotes the whole field.
        QCOMPARE(int(closer.Seen.size()), 1);
        QCOMPARE(closer.Seen.front().Text, QStringLiteral("'70x' is not a valid integer value."));
    }

    // A result field takes no typing and no box; its control codes keep their field actions.
    void resultFieldsTakeNoTyping() {
        TShownForm1 w;
        TBoxCloser closer;
        auto* edit3 = w.Widget<QLineEdit>("Edit3");
        edit3->setFocus();
        // A "7" in the field afterwards would mean that Ctrl+V had pasted.
        QApplication::clipboard()->setText(QStringLiteral("7"));
        QTest::keyClicks(edit3, QStringLiteral("5a"));
        QTest::keyClick(edit3, Qt::Key_Backspace);
        QTest::keyClick(edit3, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit3->text(), QStringLiteral("0"));
        QCOMPARE(w.Form().Edit3->Text(), std::string("0"));
        QTest::keyClick(edit3, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit3, Qt::Key_C, Qt::ControlModifier);
        // The clipboard held "7" until now, so reading "0" proves that Ctrl+A selected the text
        // and that Ctrl+C copied it.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0"));
        QVERIFY(closer.Seen.empty());
    }

    // Emptying a field shows the error box; after OK the window carries on as before.
    void emptyingAFieldShowsTheErrorBox() {
        TShownForm1 w;
        TBoxCloser closer;
        auto* edit1 = w.Widget<QLineEdit>("Edit1");
        QTest::keyClick(edit1, Qt::Key_End);
        QTest::keyClick(edit1, Qt::Key_Backspace);
        // The failed conversion does not put the old digit back: the field stays empty, while the
        // result keeps its last amount.
        QCOMPARE(edit1->text(), QString());
        QCOMPARE(int(closer.Seen.size()), 1);
        const TSeenBox& box = closer.Seen.front();
        QCOMPARE(box.Title, QString::fromUtf8(ApplicationTitle));
        QCOMPARE(box.Text, QStringLiteral("'' is not a valid integer value."));
        QCOMPARE(box.Icon, QMessageBox::Critical);
        QCOMPARE(box.Buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(w.Widget<QLineEdit>("Edit3")->text(), QStringLiteral("0"));
        QVERIFY(w.Window().isVisible());

        // Typed into the empty field the digit stands alone, "5" and not "05", and gives the same
        // amount. Seen keeps adding up over the test, so a count still at 1 means no second box.
        QTest::keyClicks(edit1, QStringLiteral("5"));
        QCOMPARE(edit1->text(), QStringLiteral("5"));
        QCOMPARE(w.Widget<QLineEdit>("Edit3")->text(), QStringLiteral("100921329"));
        QCOMPARE(int(closer.Seen.size()), 1);
    }

    // An input method's commit is offered one character at a time, in order.
    void inputMethodCommitIsFilteredPerCharacter() {
        TShownForm1 w;
        TBoxCloser closer;
        auto* edit1 = w.Widget<QLineEdit>("Edit1");
        QTest::keyClick(edit1, Qt::Key_End);
        // The commit arrives as one event holding three characters. "5" is accepted, the second is
        // refused with a box, and "6" must still be accepted after that box closes: "0" becomes
        // "05", then "056", which converts to 56.
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("5级6"));
        QApplication::sendEvent(edit1, &commit);
        QCOMPARE(int(closer.Seen.size()), 1);
        QCOMPARE(closer.Seen.front().Text, DigitsOnly);
        QCOMPARE(edit1->text(), QStringLiteral("056"));
        QCOMPARE(w.Form().Edit1->Text(), std::string("056"));
        QCOMPARE(w.Widget<QLineEdit>("Edit3")->text(), Cost(56, 110, core::ColumnCharacterExp));
    }

    // The mode list by keyboard, the multiplier list by mouse in its open list, the bonus box by
    // mouse and by Space.
    void picksAndClicks() {
        TShownForm1 w;
        TBoxCloser closer;
        auto* edit3 = w.Widget<QLineEdit>("Edit3");
        auto* edit4 = w.Widget<QLineEdit>("Edit4");
        auto* check = w.Widget<QCheckBox>("CheckBox1");
        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY(check->isChecked() && w.Form().CheckBox1->Checked());
        // The bonus adds half. The sum is widened to 64 bits before it is tripled, and the halving
        // comes last: a sum of 5 gives 15 / 2 = 7, where halving first would give 6.
        QCOMPARE(edit3->text(), QString::number(std::int64_t{core::sum(0, 110, 0)} * 3 / 2));
        QTest::keyClick(check, Qt::Key_Space);
        QVERIFY(!check->isChecked() && !w.Form().CheckBox1->Checked());
        // Clearing the box must bring back the plain amount exactly, not one worked back from the
        // amount with the bonus.
        QCOMPARE(edit3->text(), Cost(0, 110, core::ColumnCharacterExp));

        auto* mode = w.Widget<QComboBox>("ComboBox1");
        mode->setFocus();
        // Down on the closed list picks the next entry at once, which counts as a user's pick.
        QTest::keyClick(mode, Qt::Key_Down);
        QCOMPARE(w.Form().ComboBox1->ItemIndex(), 1);
        QCOMPARE(edit3->text(), Cost(0, 110, core::ColumnSkillExp));
        // The second mode fills both result fields; in the first mode the other tests see "0" in
        // Edit4.
        QCOMPARE(edit4->text(), Cost(0, 110, core::ColumnSkillReputation));

        auto* factor = w.Widget<QComboBox>("ComboBox2");
        factor->showPopup();
        auto* list = factor->view();
        // The popup is a window of its own. It must be on the screen before the click, or the
        // entry's rectangle may not be laid out yet.
        QVERIFY(QTest::qWaitForWindowExposed(list->window(), EventDeadline));
        // visualRect is in the viewport's coordinates, so the click goes to the viewport and not
        // to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(2, 0)).center());
        QTRY_VERIFY_WITH_TIMEOUT(!list->isVisible(), EventDeadline);
        QCOMPARE(factor->currentIndex(), 2);
        QCOMPARE(w.Form().ComboBox2->ItemIndex(), 2);
        // Entry 2 multiplies by 3. The mode picked above is still in force, so both skill amounts
        // are tripled.
        QCOMPARE(edit3->text(),
                 QString::fromStdString(MultiplyAmount(Cost(0, 110, core::ColumnSkillExp).toStdString(), 3)));
        QCOMPARE(edit4->text(),
                 QString::fromStdString(MultiplyAmount(Cost(0, 110, core::ColumnSkillReputation).toStdString(), 3)));
        QVERIFY(closer.Seen.empty());
    }

    // The result colours as drawn, by the size of the amount shown.
    void resultColoursAsDrawn_data() {
        QTest::addColumn<int>("target");
        QTest::addColumn<QColor>("colour");
        // The rows are built from half-open ranges that meet: 99999 would belong to the first and
        // 100000 to the second. The first starts at 1, so a target that costs nothing is not taken
        // for it.
        QTest::newRow("below 100000: blue") << TargetCosting(1, 100000) << QColor(0, 0, 255);
        QTest::newRow("below 1000000: green") << TargetCosting(100000, 1000000) << QColor(0, 128, 0);
        QTest::newRow("from 1000000: red") << TargetCosting(1000000, INT32_MAX) << QColor(255, 0, 0);
    }

    void resultColoursAsDrawn() {
        QFETCH(int, target);
        QFETCH(QColor, colour);
        // TargetCosting returns -1 when no level fits a band; typing that would test the minus
        // sign and not the colour.
        QVERIFY(target > 0);
        TShownForm1 w;
        TBoxCloser closer;
        auto* edit2 = w.Widget<QLineEdit>("Edit2");
        edit2->setFocus();
        // Recalculates at each key, so the colour passes through those of other amounts; only the
        // final one is checked.
        TypeLevel(edit2, QString::number(target));
        QCOMPARE(edit2->text(), QString::number(target));
        QCOMPARE(w.Widget<QLineEdit>("Edit3")->text(), Cost(0, target, core::ColumnCharacterExp));
        QCOMPARE(TextColourOf(*w.Widget<QLineEdit>("Edit3")), colour);
        QVERIFY(closer.Seen.empty());
    }

    // On a dark desktop the bands are drawn lightened, readable on the field's ground and three
    // colours still; the desktop's colours may change while the window is open, either way, and
    // back on the light ones every band is drawn exactly as before.
    void resultColoursReadOnADarkGround_data() {
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<QColor>("text");
        QTest::newRow("dark grey field") << QColor(0x3d, 0x3d, 0x3d) << QColor(0xe0, 0xe0, 0xe0);
        QTest::newRow("high contrast black") << QColor(0, 0, 0) << QColor(255, 255, 255);
    }

    void resultColoursReadOnADarkGround() {
        QFETCH(QColor, ground);
        QFETCH(QColor, text);
        // Kept for two uses: the dark palette starts as a copy of it, and it is put back at the
        // end to check the return to the light colours.
        const QPalette light = QApplication::palette();
        QPalette dark = light;
        // The disabled group keeps its light colours; only those for active and inactive windows
        // are replaced.
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            dark.setColor(group, QPalette::Base, ground);
            // lighter(120) raises the brightness by a fifth, so 0x3d, which is 61, becomes about
            // 73. Black stays black, as there is nothing to multiply.
            dark.setColor(group, QPalette::Window, ground.lighter(120));
            dark.setColor(group, QPalette::Button, ground.lighter(120));
            for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
                dark.setColor(group, role, text);
        }
        TShownForm1 w;
        TBoxCloser closer;
        auto* edit2 = w.Widget<QLineEdit>("Edit2");
        auto* edit3 = w.Widget<QLineEdit>("Edit3");
        edit2->setFocus();
        // Same order as the colours in bands, so one index serves for targets, bands and inks.
        const int targets[] = {TargetCosting(1, 100000), TargetCosting(100000, 1000000),
                               TargetCosting(1000000, INT32_MAX)};
        const QColor bands[] = {QColor(0, 0, 255), QColor(0, 128, 0), QColor(255, 0, 0)};
        // The last band typed stays shown while the colours change around it.
        TypeLevel(edit2, QString::number(targets[2]));
        // The starting point: red on the light ground, before the palette changes.
        QCOMPARE(TextColourOf(*edit3), bands[2]);

        QApplication::setPalette(dark);
        // The palette change reaches the widgets through events; reading the pixels before those
        // are handled could show the old colours.
        QVERIFY(AwaitQueuedEvents());
        QColor inks[3];
        // Band 2 comes first because it is already in the field: reading it without typing shows
        // that text on display is recoloured by the palette change alone. The loop ends on band 1,
        // which the last check relies on.
        for (int i : {2, 0, 1}) {
            if (i != 2) TypeLevel(edit2, QString::number(targets[i]));
            QCOMPARE(edit3->text(), Cost(0, targets[i], core::ColumnCharacterExp));
            // If the field kept its light ground, the contrast below would be measured against a
            // colour that is not there.
            QCOMPARE(BackgroundOf(*edit3), ground);
            inks[i] = TextColourOf(*edit3);
            // TextColourOf returns an invalid colour when nothing stands out from the ground, and
            // a ratio computed from that would mean nothing.
            QVERIFY2(inks[i].isValid(), qPrintable(QStringLiteral("no text seen in band %1").arg(i)));
            const double ratio = ContrastRatio(PlainColorOf(inks[i]), PlainColorOf(ground));
            QVERIFY2(ratio >= ReadableContrast, qPrintable(QStringLiteral("band %1 drawn in %2 on %3: %4 : 1")
                                                               .arg(i)
                                                               .arg(inks[i].name(), ground.name())
                                                               .arg(ratio, 0, 'f', 2)));
        }
        // All three pairs are compared, since lightening could make two bands readable and yet
        // alike.
        QVERIFY(inks[0] != inks[1] && inks[1] != inks[2] && inks[0] != inks[2]);
        // Without this variable no picture is written. The row's name goes into the file name, so
        // the two rows do not overwrite each other.
        const QString dir = qEnvironmentVariable("ORV_ARTIFACTS");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            QVERIFY(w.Window().grab().save(dir + QStringLiteral("/window-dark-%1.png").arg(QTest::currentDataTag())));
        }

        QApplication::setPalette(light);
        QVERIFY(AwaitQueuedEvents());
        QCOMPARE(BackgroundOf(*edit3), light.color(QPalette::Base));
        // Band 1 was typed last and only while the palette was dark, so plain green here means
        // that the lightened colour was not kept as the band's own.
        QCOMPARE(TextColourOf(*edit3), bands[1]);
        QVERIFY(closer.Seen.empty());
    }

    // What the program sets is mirrored without coming back as a user's action.
    void programmaticSetsRaiseNoSecondEvent() {
        TShownForm1 w;
        TForm1& f = w.Form();
        int edit1Changes = 0, edit3Changes = 0, modeChanges = 0, factorChanges = 0, clicks = 0;
        // Wraps a handler so that it is counted and still does its work. The old handler is copied
        // into the wrapper before the wrapper replaces it, so the call to inner does not lead back
        // to the wrapper. The counter is held by reference and must outlive any event.
        auto count = [](int& n, TNotifyEvent inner) {
            return [&n, inner](TObject* sender) {
                ++n;
                inner(sender);
            };
        };
        f.Edit1->OnChange = count(edit1Changes, f.Edit1->OnChange);
        f.Edit3->OnChange = count(edit3Changes, f.Edit3->OnChange);
        f.ComboBox1->OnChange = count(modeChanges, f.ComboBox1->OnChange);
        f.ComboBox2->OnChange = count(factorChanges, f.ComboBox2->OnChange);
        f.CheckBox1->OnClick = count(clicks, f.CheckBox1->OnClick);
        auto* edit1 = w.Widget<QLineEdit>("Edit1");
        auto* edit3 = w.Widget<QLineEdit>("Edit3");
        // These signals tell the user's actions from the program's: Qt emits textEdited, activated
        // and clicked for input but not for setText, setCurrentIndex or setChecked.
        QSignalSpy edit1Edited(edit1, &QLineEdit::textEdited);
        QSignalSpy edit3Edited(edit3, &QLineEdit::textEdited);
        QSignalSpy modePicked(w.Widget<QComboBox>("ComboBox1"), &QComboBox::activated);
        QSignalSpy factorPicked(w.Widget<QComboBox>("ComboBox2"), &QComboBox::activated);
        QSignalSpy checkClicked(w.Widget<QCheckBox>("CheckBox1"), &QCheckBox::clicked);

        QTest::keyClick(edit1, Qt::Key_End);
        QTest::keyClicks(edit1, QStringLiteral("5"));
        QCOMPARE(edit1Edited.count(), 1);
        QCOMPARE(edit1Changes, 1);
        // The result is written once per key. That raises the result field's own OnChange, but no
        // textEdited on its widget.
        QCOMPARE(edit3Changes, 1);
        QCOMPARE(edit3Edited.count(), 0);

        f.Edit1->SetText("7");
        QCOMPARE(edit1->text(), QStringLiteral("7"));
        // SetText raises OnChange exactly once, so the count goes from 1 to 2. A 3 would mean that
        // the widget's change had come back as a second event.
        QCOMPARE(edit1Changes, 2);
        QCOMPARE(edit1Edited.count(), 1);
        QCOMPARE(edit3->text(), Cost(7, 110, core::ColumnCharacterExp));
        QCOMPARE(edit3Edited.count(), 0);

        // Unlike SetText, these setters raise no handler; only the widgets follow.
        f.ComboBox1->SetItemIndex(1);
        f.ComboBox2->SetItemIndex(4);
        f.CheckBox1->SetChecked(true);
        QCOMPARE(w.Widget<QComboBox>("ComboBox1")->currentIndex(), 1);
        QCOMPARE(w.Widget<QComboBox>("ComboBox2")->currentIndex(), 4);
        QVERIFY(w.Widget<QCheckBox>("CheckBox1")->isChecked());
        // Counts can't be negative, so a sum of 0 means that each of them is 0.
        QCOMPARE(modePicked.count() + factorPicked.count() + checkClicked.count(), 0);
        QCOMPARE(modeChanges + factorChanges + clicks, 0);
        QCOMPARE(edit1Changes, 2);
    }
};

// Creates the QApplication that the widgets, the clipboard and the palette need before the first
// test runs.
QTEST_MAIN(QtInputTest)
#include "QtInputTest.moc"
