// Which characters a key press hands to the character filter, for the presses that differ
// between X11's key texts and what a Windows edit field receives.
#include <QKeyEvent>
#include <QTest>

#include "platform/qt/QtKeys.h"

class QtKeysTest : public QObject {
    Q_OBJECT

private slots:
    void typedCharacters_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("digit") << int(Qt::Key_5) << 0 << "5" << "5";
        QTest::newRow("shifted letter") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A" << "A";
        QTest::newRow("text of several characters") << int(Qt::Key_unknown) << 0 << "12" << "12";
        QTest::newRow("Ctrl+V with X11's text") << int(Qt::Key_V) << ctrl << "\x16" << "\x16";
        QTest::newRow("Ctrl+V without text") << int(Qt::Key_V) << ctrl << "" << "\x16";
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << "" << "\x03";
        QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << int(ctrl | Qt::ShiftModifier) << "" << "\x1a";
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << "\x01" << "\x01";
        QTest::newRow("Ctrl+digit types nothing") << int(Qt::Key_1) << ctrl << "1" << "";
        QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << ctrl << "\b" << "\x7f";
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << "\b" << "\b";
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << "\r" << "\r";
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << "\r";
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << "\x1b" << "\x1b";
        QTest::newRow("Delete with X11's text") << int(Qt::Key_Delete) << 0 << "\x7f" << "";
        QTest::newRow("Left") << int(Qt::Key_Left) << 0 << "" << "";
        QTest::newRow("Home") << int(Qt::Key_Home) << 0 << "" << "";
        QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << "" << "";
        QTest::newRow("Alt+letter") << int(Qt::Key_F) << int(Qt::AltModifier) << "f" << "";
        QTest::newRow("AltGr letter") << int(Qt::Key_E) << int(ctrl | Qt::AltModifier) << "€" << "€";
        QTest::newRow("Chinese") << int(Qt::Key_unknown) << 0 << "级" << "级";
    }

    void typedCharacters() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, typed);
        const QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QCOMPARE(QString::fromStdU32String(TypedCharacters(press)), typed);
    }
};

QTEST_APPLESS_MAIN(QtKeysTest)
#include "QtKeysTest.moc"
