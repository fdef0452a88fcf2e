// Errors on the real window end in the error box and nowhere else: a level text far too long to
// convert, and handlers that throw while Qt delivers real input. After the box the window keeps
// answering. The box itself, short or long its text, as a user sees it on the screen.
#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include "QtPlayer.h"
#include "core/Sum.h"
#include "model/Actions.h"
#include "platform/IntegerText.h"
#include "support/TextLines.h"

namespace {

// Replaces a component's event by one that throws on its first call and then does what the
// program's handler does.
template <class TEvent>
void ThrowOnce(TEvent& event, const QString& kind) {
    event = [kind, inner = event, thrown = false](auto&&... args) mutable {
        if (!thrown) {
            thrown = true;
            if (kind == QLatin1String("runtime_error")) throw std::runtime_error("the handler failed");
            if (kind == QLatin1String("EConvertError")) throw EConvertError("'x' is not a valid integer value");
            throw 42;
        }
        if (inner) inner(std::forward<decltype(args)>(args)...);
    };
}

// What the error box showed while it was open.
struct TBoxLook {
    QRect Frame, Available, Owner;
    Qt::WindowModality Modality = Qt::NonModal;
    QAccessible::Role Role = QAccessible::NoRole;
    QRect TextPlace;  // the label with the message, in the box
    QFont Font;
    QColor Ink, Paper;
    QImage Text;  // the label's pixels
};

// The line pitch a label's text is read in: its font's line spacing, in whole pixels.
int PitchOf(const QFont& font) { return int(std::ceil(QFontMetricsF(font).lineSpacing())); }

// The lines of a label's text as its picture shows them: each must be the next piece of the
// text drawn alone in the label's font and colours, all its ink inside the label.
std::vector<std::string> ReadText(const QString& text, const TBoxLook& look, int lines) {
    const int pitch = PitchOf(look.Font);
    const qreal ratio = look.Text.devicePixelRatio();
    const QFontMetrics metrics(look.Font);
    const int room = look.TextPlace.width() + 4 * metrics.maxWidth();
    const int inside = look.Text.width(), roomPixels = int(std::ceil(room * ratio));
    // No line holds more characters than fit at half the average width.
    const auto longest = std::size_t(look.TextPlace.width() / std::max(1, metrics.averageCharWidth() / 2) + 1);
    return ReadLines(text.toStdString(), lines, longest, [&](int line, const std::string& piece) {
        // Drawn as far between two device pixels as the line stands.
        const qreal top = line * pitch * ratio;
        const int first = int(std::floor(top)),
                  rows = std::min(int(std::ceil(top + pitch * ratio)), look.Text.height()) - first;
        QImage drawn(roomPixels, rows, QImage::Format_RGB32);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(look.Paper);
        {
            QPainter painter(&drawn);
            painter.setFont(look.Font);
            painter.setPen(look.Ink);
            painter.drawText(QRectF(0, (top - first) / ratio, room, pitch),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString::fromStdString(piece));
        }
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < roomPixels; ++x)
                if (drawn.pixel(x, y) != (x < inside ? look.Text.pixel(x, first + y) : look.Paper.rgb())) return false;
        return true;
    });
}

}  // namespace

class QtErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    // 100,000 digits pasted over the initial level: the whole text in the error box, soon; then
    // a digit typed over it recalculates.
    void longPasteGivesTheErrorBoxPromptly() {
        TShownForm1 w;
        TBoxCloser closer;
        TQtPlayer player(w);
        QLineEdit* edit1 = player.Field(0);
        QString digits;
        for (int i = 0; i < 100000; ++i) digits += QChar(u'0' + (i * 7 + 3) % 10);
        QApplication::clipboard()->setText(digits);
        QTest::mouseClick(edit1, Qt::LeftButton);
        QTest::keyClick(edit1, Qt::Key_Home);
        QTest::keyClick(edit1, Qt::Key_End, Qt::ShiftModifier);
        // A picture of the box for the artifacts, taken before the closer answers it.
        closer.Look = [](QDialog& box) {
            const QString dir = qEnvironmentVariable("ORV_ARTIFACTS");
            if (!dir.isEmpty() && QDir().mkpath(dir)) box.grab().save(dir + QStringLiteral("/long-paste-box.png"));
        };
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(edit1, Qt::Key_Insert, Qt::ShiftModifier);
        const qint64 answered = clock.elapsed();
        qInfo("100000 characters pasted: error box shown and answered after %lld ms", answered);
        QCOMPARE(int(closer.Seen.size()), 1);
        QCOMPARE(closer.Seen.front().Icon, QMessageBox::Critical);
        // The whole text arrives, as in a native field with no length limit set.
        QCOMPARE(edit1->text().size(), digits.size());
        QCOMPARE(w.Form().Edit1->Text().size(), std::size_t(100000));
        QVERIFY(closer.Seen.front().Text ==
                QStringLiteral("'") + digits + QStringLiteral("' is not a valid integer value."));

        QTest::keyClick(edit1, Qt::Key_Home);
        QTest::keyClick(edit1, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClick(edit1, Qt::Key_5);
        QCOMPARE(edit1->text(), QStringLiteral("5"));
        QCOMPARE(w.Form().Edit1->Text(), std::string("5"));
        QCOMPARE(w.Widget<QLineEdit>("Edit3")->text(),
                 QString::fromStdString(IntToStr(core::sum(5, 110, core::ColumnCharacterExp))));
        QCOMPARE(int(closer.Seen.size()), 1);
    }

    // The context menu's Paste changes the field with no key event around it: a change handler that
    // throws there ends in the error box as well, the pasted text stays, and the next paste is
    // handled as the window's own handler handles it.
    void throwingChangeHandlerAfterAContextMenuPaste() {
        TShownForm1 w;
        TBoxCloser closer;
        TForm1& f = w.Form();
        ThrowOnce(f.Edit1->OnChange, QStringLiteral("runtime_error"));
        QLineEdit* edit1 = w.Widget<QLineEdit>("Edit1");
        QLineEdit* edit3 = w.Widget<QLineEdit>("Edit3");
        const QString before = edit3->text();
        // The menu's own entries, as a user picks them: Select All, then Paste.
        const auto pasteFromMenu = [edit1](const QString& text) {
            QApplication::clipboard()->setText(text);
            const std::unique_ptr<QMenu> menu(edit1->createStandardContextMenu());
            const auto entry = [&menu](const QString& name) -> QAction* {
                for (QAction* action : menu->actions())
                    if (action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == name) return action;
                return nullptr;
            };
            QAction* selectAll = entry(QStringLiteral("Select All"));
            QAction* paste = entry(QStringLiteral("Paste"));
            if (!selectAll || !paste || !paste->isEnabled()) return false;
            selectAll->trigger();
            paste->trigger();
            return true;
        };

        QVERIFY(pasteFromMenu(QStringLiteral("7")));
        QCOMPARE(int(closer.Seen.size()), 1);
        QCOMPARE(closer.Seen.front().Icon, QMessageBox::Critical);
        QCOMPARE(closer.Seen.front().Title, QString::fromUtf8(ApplicationTitle));
        QCOMPARE(closer.Seen.front().Text, QStringLiteral("the handler failed."));
        QVERIFY(w.Window().isVisible());
        QCOMPARE(edit1->text(), QStringLiteral("7"));
        QCOMPARE(f.Edit1->Text(), std::string("7"));
        QCOMPARE(edit3->text(), before);

        QVERIFY(pasteFromMenu(QStringLiteral("5")));
        QCOMPARE(f.Edit1->Text(), std::string("5"));
        QCOMPARE(edit3->text(), QString::fromStdString(IntToStr(core::sum(5, 110, core::ColumnCharacterExp))));
        QCOMPARE(int(closer.Seen.size()), 1);
    }

    void errorBoxWithinTwoThirdsOfTheScreen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("firstWords");
        QTest::addColumn<bool>("longText");
        QTest::addColumn<QString>("picture");
        QString words;
        while (words.size() < 100000) words += QStringLiteral("the level text is far too long to convert; ");
        words.truncate(100000);
        const QString tail = QStringLiteral("' is not a valid integer value.");
        QString digits = QStringLiteral("'");
        for (int i = 0; digits.size() < 100000 - tail.size(); ++i) digits += QChar(u'0' + (i * 7 + 3) % 10);
        QTest::newRow("short") << QStringLiteral("'' is not a valid integer value.") << QStringLiteral("'' is not a")
                               << false << QStringLiteral("error-box-short");
        QTest::newRow("100,000 characters in words")
            << words << QStringLiteral("the level text is") << true << QStringLiteral("error-box-words");
        QTest::newRow("100,000 characters, one word of digits")
            << digits + tail << digits.left(11) << true << QStringLiteral("error-box-digits");
    }

    // The error box over the window: no larger than two thirds of the screen's available geometry
    // and wholly on it, modal, an alert to assistive technology; the stop icon and one "OK"; the
    // whole text in its label, of which it draws whole lines of whole words, one line if the text
    // is short, as many as fit if it is long (20 at most), from its first words on.
    void errorBoxWithinTwoThirdsOfTheScreen() {
        QFETCH(QString, text);
        QFETCH(QString, firstWords);
        QFETCH(bool, longText);
        QFETCH(QString, picture);
        TShownForm1 w;
        TBoxCloser closer;
        TBoxLook look;
        closer.Look = [&](QDialog& box) {
            look.Frame = box.frameGeometry();
            look.Available = box.screen()->availableGeometry();
            look.Owner = w.Window().frameGeometry();
            look.Modality = box.windowModality();
            if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&box)) look.Role = a->role();
            QLabel* label = nullptr;
            for (QLabel* l : box.findChildren<QLabel*>())
                if (l->text() == text) label = l;
            if (!label) return;
            look.TextPlace = label->geometry();
            look.Font = label->font();
            look.Ink = label->palette().color(label->foregroundRole());
            look.Paper = label->palette().color(label->backgroundRole());
            look.Text = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QString dir = qEnvironmentVariable("ORV_ARTIFACTS");
            if (!dir.isEmpty() && QDir().mkpath(dir))
                box.grab().save(dir + QLatin1Char('/') + picture + QStringLiteral(".png"));
        };
        Application->Backend().ShowErrorBox(ApplicationTitle, text.toStdString());

        QCOMPARE(int(closer.Seen.size()), 1);
        const TSeenBox& seen = closer.Seen.front();
        QCOMPARE(seen.Title, QString::fromUtf8(ApplicationTitle));
        QVERIFY2(seen.Text == text, "the label does not hold the whole text");
        QCOMPARE(seen.Icon, QMessageBox::Critical);
        QCOMPARE(seen.Buttons, QStringList{QStringLiteral("OK")});
        QVERIFY(!seen.ButtonIcons);
        QCOMPARE(look.Modality, Qt::ApplicationModal);
        QCOMPARE(look.Role, QAccessible::AlertMessage);

        // Within two thirds of the available geometry each way, on it, over the window.
        const QString place = QStringLiteral("box %1 x %2 at %3,%4 on %5 x %6")
                                  .arg(look.Frame.width())
                                  .arg(look.Frame.height())
                                  .arg(look.Frame.x())
                                  .arg(look.Frame.y())
                                  .arg(look.Available.width())
                                  .arg(look.Available.height());
        qInfo("%s", qPrintable(place));
        QVERIFY2(look.Frame.width() <= look.Available.width() * 2 / 3, qPrintable(place));
        QVERIFY2(look.Frame.height() <= look.Available.height() * 2 / 3, qPrintable(place));
        QVERIFY2(look.Available.contains(look.Frame), qPrintable(place));
        const QPoint offCentre = look.Frame.center() - look.Owner.center();
        QVERIFY2(std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1, qPrintable(place));

        // Whole lines: the label is as high as a number of lines, one if the text is short, as
        // many as fit if it is long (20 at most), each line's glyphs fit their line; and each line
        // shows the next words of the text whole, from its first words on.
        QVERIFY2(!look.Text.isNull(), "no label with the text");
        QVERIFY(QRect(QPoint(0, 0), look.Frame.size()).contains(look.TextPlace));
        const int pitch = PitchOf(look.Font);
        const QFontMetricsF metrics(look.Font);
        QVERIFY(metrics.ascent() + metrics.descent() <= pitch);
        QCOMPARE(look.TextPlace.height() % pitch, 0);
        const int lines = look.TextPlace.height() / pitch;
        const std::vector<std::string> read = ReadText(text, look, lines);
        qInfo("%d lines of %d pixels shown, %d pixels wide; read: \"%s\"...", lines, pitch, look.TextPlace.width(),
              read.empty() ? "" : read.front().c_str());
        QVERIFY(lines >= 1 && lines <= 20);
        if (longText) {
            // As many as fit: 20, or one more would pass two thirds of the screen.
            QVERIFY2(lines == 20 || look.Frame.height() + pitch > look.Available.height() * 2 / 3, qPrintable(place));
        } else {
            QCOMPARE(lines, 1);
        }
        QVERIFY2(int(read.size()) == lines,
                 qPrintable(QStringLiteral("line %1 shows no next words whole").arg(read.size() + 1)));
        QCOMPARE(QString::fromStdString(read.front()).left(firstWords.size()), firstWords);
    }

    void throwingHandlers_data() {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("input");   // the input that meets the thrower, then another
        QTest::addColumn<QString>("effect");  // what the window then shows, as model actions
        QTest::addColumn<QString>("message");
        const QString failed = QStringLiteral("the handler failed."),
                      convert = QStringLiteral("'x' is not a valid integer value.");
        // A throwing change handler leaves the new text or pick in place, unhandled; a throwing
        // key handler discards its key.
        QTest::newRow("Edit1 OnChange, runtime_error") << "Edit1.OnChange"
                                                       << "runtime_error"
                                                       << "T0@1000:53;T0@1000:54"
                                                       << "T0@1000:53;T0@1000:54" << failed;
        QTest::newRow("Edit2 OnChange, EConvertError") << "Edit2.OnChange"
                                                       << "EConvertError"
                                                       << "T1@0:56;T1@1000:8"
                                                       << "T1@0:56;T1@1000:8" << convert;
        QTest::newRow("Edit1 OnChange, not an exception") << "Edit1.OnChange"
                                                          << "int"
                                                          << "T0@1000:53;T0@1000:54"
                                                          << "T0@1000:53;T0@1000:54"
                                                          << "Unknown error.";
        QTest::newRow("Edit1 OnKeyPress, EConvertError") << "Edit1.OnKeyPress"
                                                         << "EConvertError"
                                                         << "T0@1000:53;T0@1000:54"
                                                         << "T0@1000:54" << convert;
        QTest::newRow("Edit2 OnKeyPress, runtime_error") << "Edit2.OnKeyPress"
                                                         << "runtime_error"
                                                         << "T1@0:57;T1@0:50"
                                                         << "T1@0:50" << failed;
        QTest::newRow("ComboBox1 OnChange, runtime_error") << "ComboBox1.OnChange"
                                                           << "runtime_error"
                                                           << "M1;M1"
                                                           << "M1;M1" << failed;
        QTest::newRow("ComboBox2 OnChange, EConvertError") << "ComboBox2.OnChange"
                                                           << "EConvertError"
                                                           << "F2;F2"
                                                           << "F2" << convert;
        QTest::newRow("CheckBox1 OnClick, runtime_error") << "CheckBox1.OnClick"
                                                          << "runtime_error"
                                                          << "B;B"
                                                          << "B;B" << failed;
    }

    // The error box shows the error's message, once, and the event loop goes on: the next input
    // is handled as the window's own handlers handle it.
    void throwingHandlers() {
        QFETCH(QString, event);
        QFETCH(QString, kind);
        QFETCH(QString, input);
        QFETCH(QString, effect);
        QFETCH(QString, message);
        TShownForm1 w;
        TBoxCloser closer;
        TQtPlayer player(w);
        TForm1& f = w.Form();
        if (event == QLatin1String("Edit1.OnChange")) ThrowOnce(f.Edit1->OnChange, kind);
        if (event == QLatin1String("Edit2.OnChange")) ThrowOnce(f.Edit2->OnChange, kind);
        if (event == QLatin1String("Edit1.OnKeyPress")) ThrowOnce(f.Edit1->OnKeyPress, kind);
        if (event == QLatin1String("Edit2.OnKeyPress")) ThrowOnce(f.Edit2->OnKeyPress, kind);
        if (event == QLatin1String("ComboBox1.OnChange")) ThrowOnce(f.ComboBox1->OnChange, kind);
        if (event == QLatin1String("ComboBox2.OnChange")) ThrowOnce(f.ComboBox2->OnChange, kind);
        if (event == QLatin1String("CheckBox1.OnClick")) ThrowOnce(f.CheckBox1->OnClick, kind);

        const std::vector<model::Action> actions = model::Parse(input.toStdString());
        player.Apply(actions.at(0));
        QCOMPARE(int(closer.Seen.size()), 1);
        QCOMPARE(closer.Seen.front().Icon, QMessageBox::Critical);
        QCOMPARE(closer.Seen.front().Title, QString::fromUtf8(ApplicationTitle));
        QCOMPARE(closer.Seen.front().Text, message);
        QVERIFY(w.Window().isVisible());

        player.Apply(actions.at(1));
        model::WindowModel expected;
        for (const model::Action& a : model::Parse(effect.toStdString())) expected.Apply(a);
        QCOMPARE(QString::fromStdString(model::Describe(player.Shown())),
                 QString::fromStdString(model::Describe(expected.Shown())));
        QCOMPARE(int(closer.Seen.size()), 1);
        QCOMPARE(player.Mismatch(), QString());
    }
};

QTEST_MAIN(QtErrorBoxTest)
#include "QtErrorBoxTest.moc"
