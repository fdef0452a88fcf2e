// Which characters a key press hands to the character filter, for the presses that differ
// between X11's key texts and what a Windows edit field receives.
#include <QKeyEvent>
#include <QTest>

#include <map>

#include "platform/KeyChords.h"
#include "platform/qt/QtKeys.h"

// Checks TypedCharacters by itself, on key events built by hand, with no window or event delivery
// involved. One test goes through chosen presses with the text X11 would give them. The other
// walks the table returned by ChordCharacters, so a row added there is tested without a change
// here, unless its key is neither a letter nor in the local map. In both, the key and its
// modifiers can outweigh the event's text: the same chord must give the same characters with or
// without it.
class QtKeysTest : public QObject {
    Q_OBJECT

private slots:
    // In each row, text is what the event carries and typed is what the filter must receive; an
    // empty typed means that the press hands it nothing.
    void typedCharacters_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        const int ctrl = Qt::ControlModifier;
        // clang-format off
        QTest::newRow("digit") << int(Qt::Key_5) << 0 << "5" << "5";
        QTest::newRow("shifted letter") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A" << "A";
        QTest::newRow("text of several characters") << int(Qt::Key_unknown) << 0 << "12" << "12";
        // A letter with Ctrl becomes its place in the alphabet: V is the 22nd, 0x16, and Z the
        // 26th, 0x1a. The event's text makes no difference, as the next row shows, and neither
        // does Shift.
        QTest::newRow("Ctrl+V with X11's text") << int(Qt::Key_V) << ctrl << "\x16" << "\x16";
        QTest::newRow("Ctrl+V without text") << int(Qt::Key_V) << ctrl << "" << "\x16";
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << "" << "\x03";
        QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << int(ctrl | Qt::ShiftModifier) << "" << "\x1a";
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << "\x01" << "\x01";
        // The event does carry the text "1", so passing text through unchecked would type a digit
        // here.
        QTest::newRow("Ctrl+digit types nothing") << int(Qt::Key_1) << ctrl << "1" << "";
        QTest::newRow("Ctrl+6 types nothing") << int(Qt::Key_6) << ctrl << "6" << "";
        // Shift matters for punctuation: Ctrl+[ below gives 0x1b, but with Shift added the chord
        // gives nothing.
        QTest::newRow("Ctrl+Shift+[ types nothing") << int(Qt::Key_BraceLeft) << int(ctrl | Qt::ShiftModifier) << "" << "";
        QTest::newRow("Ctrl+[ with X11's text") << int(Qt::Key_BracketLeft) << ctrl << "\x1b" << "\x1b";
        QTest::newRow("Ctrl+Shift+6") << int(Qt::Key_AsciiCircum) << int(ctrl | Qt::ShiftModifier) << "\x1e" << "\x1e";
        QTest::newRow("Ctrl+Space") << int(Qt::Key_Space) << ctrl << "" << " ";
        // Alt leaves Backspace as it is, while Ctrl turns it into 0x7f even though the event's
        // text is still "\b".
        QTest::newRow("Alt+Backspace") << int(Qt::Key_Backspace) << int(Qt::AltModifier) << "\b" << "\b";
        QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << ctrl << "\b" << "\x7f";
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << "\b" << "\b";
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << "\r" << "\r";
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << "\r";
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << "\x1b" << "\x1b";
        // The same character 0x7f is dropped here but is the right result for Ctrl+Backspace, so
        // the key must decide and not the text.
        QTest::newRow("Delete with X11's text") << int(Qt::Key_Delete) << 0 << "\x7f" << "";
        QTest::newRow("Left") << int(Qt::Key_Left) << 0 << "" << "";
        QTest::newRow("Home") << int(Qt::Key_Home) << 0 << "" << "";
        QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << "" << "";
        // Alt alone suppresses the letter. Ctrl and Alt together, as in the next row, are how
        // AltGr arrives, and there the text must come through.
        QTest::newRow("Alt+letter") << int(Qt::Key_F) << int(Qt::AltModifier) << "f" << "";
        QTest::newRow("AltGr letter") << int(Qt::Key_E) << int(ctrl | Qt::AltModifier) << "€" << "€";
        QTest::newRow("Chinese") << int(Qt::Key_unknown) << 0 << "级" << "级";
        // clang-format on
    }

    void typedCharacters() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, typed);
        const QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        // Compared as QString so that a failure prints both texts.
        QCOMPARE(QString::fromStdU32String(TypedCharacters(press)), typed);
    }

    // Every row of the chord table, pressed as X11 reports it: a shifted punctuation key by its
    // shifted character, with and without the control character X11 gives as its text.
    void everyChordOfTheTable() {
        // Only keys whose Qt code depends on Shift or differs from the table's own code need an
        // entry. Letters are left out because Qt numbers A to Z by their character codes, so c.Key
        // serves directly.
        const std::map<char32_t, std::pair<int, int>> keys{// cap: Qt key alone, with Shift
                                                           {U'[', {Qt::Key_BracketLeft, Qt::Key_BraceLeft}},
                                                           {U'\\', {Qt::Key_Backslash, Qt::Key_Bar}},
                                                           {U']', {Qt::Key_BracketRight, Qt::Key_BraceRight}},
                                                           {U'6', {Qt::Key_6, Qt::Key_AsciiCircum}},
                                                           {U'-', {Qt::Key_Minus, Qt::Key_Underscore}},
                                                           {U'2', {Qt::Key_2, Qt::Key_At}},
                                                           {KeyBackspace, {Qt::Key_Backspace, Qt::Key_Backspace}},
                                                           {KeyReturn, {Qt::Key_Return, Qt::Key_Return}},
                                                           {KeyEscape, {Qt::Key_Escape, Qt::Key_Escape}},
                                                           {KeySpace, {Qt::Key_Space, Qt::Key_Space}}};
        int pressed = 0;
        for (const TChordCharacter& row : ChordCharacters()) {
            const TKeyChord& c = row.Chord;
            int key = int(c.Key);
            // With Shift the second code is pressed: cap 6 becomes Key_AsciiCircum, as X11 reports
            // the shifted character and not the cap.
            if (auto it = keys.find(c.Key); it != keys.end()) key = c.Shift ? it->second.second : it->second.first;
            else QVERIFY2(c.Key >= U'A' && c.Key <= U'Z', "a key of the table this test cannot press");
            Qt::KeyboardModifiers mods;
            if (c.Ctrl) mods |= Qt::ControlModifier;
            if (c.Shift) mods |= Qt::ShiftModifier;
            const std::u32string typed{row.Typed};
            // Each chord is pressed twice, first without text and then with the character it
            // should type; both must give the same result.
            for (const QString& text : {QString(), QString::fromStdU32String(typed)}) {
                const QKeyEvent press(QEvent::KeyPress, key, mods, text);
                // Names the failing press, since a loop has no row names: Ctrl+[ without text
                // reads "key 5b mods 4000000 text length 0".
                const QByteArray what = QStringLiteral("key %1 mods %2 text length %3")
                                            .arg(key, 0, 16)
                                            .arg(int(mods), 0, 16)
                                            .arg(text.size())
                                            .toUtf8();
                QVERIFY2(TypedCharacters(press) == typed, what.constData());
                ++pressed;
            }
        }
        // Two presses for each row of the table, so none was passed over.
        QCOMPARE(pressed, 2 * int(ChordCharacters().size()));
        // The keypad's Enter with Ctrl is Ctrl+Return.
        const QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, QString());
        // With Ctrl the result is a line feed; the same key without Ctrl gives "\r" in the rows
        // above.
        QCOMPARE(TypedCharacters(enter), std::u32string{U'\n'});
    }
};

// No application object is created: the key events are built and read directly, without widgets or
// an event loop.
QTEST_APPLESS_MAIN(QtKeysTest)
#include "QtKeysTest.moc"
