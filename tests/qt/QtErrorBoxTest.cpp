// Errors on the real window end in the error box and nowhere else: a level text far too long to
// convert, and handlers that throw while Qt delivers real input. After the box the window keeps
// answering.
#include <memory>
#include <stdexcept>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "QtPlayer.h"
#include "core/Sum.h"
#include "model/Actions.h"
#include "platform/SysUtils.h"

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
        QTimer picture;
        picture.setInterval(1);
        connect(&picture, &QTimer::timeout, this, [&picture] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || !box->isVisible()) return;
            picture.stop();
            const QString dir = qEnvironmentVariable("ORV_ARTIFACTS");
            if (!dir.isEmpty() && QDir().mkpath(dir)) box->grab().save(dir + QStringLiteral("/long-paste-box.png"));
        });
        picture.start();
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
        QVERIFY(closer.Seen.front().Text == QStringLiteral("'") + digits + QStringLiteral("' is not a valid integer value."));

        QTest::keyClick(edit1, Qt::Key_Home);
        QTest::keyClick(edit1, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClick(edit1, Qt::Key_5);
        QCOMPARE(edit1->text(), QStringLiteral("5"));
        QCOMPARE(w.Form().Edit1->Text(), std::string("5"));
        QCOMPARE(w.Widget<QLineEdit>("Edit3")->text(), QString::fromStdString(IntToStr(core::sum(5, 110, core::ColumnCharacterExp))));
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

    void throwingHandlers_data() {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("input");  // the input that meets the thrower, then another
        QTest::addColumn<QString>("effect");  // what the window then shows, as model actions
        QTest::addColumn<QString>("message");
        const QString failed = QStringLiteral("the handler failed."), convert = QStringLiteral("'x' is not a valid integer value.");
        // A throwing change handler leaves the new text or pick in place, unhandled; a throwing
        // key handler discards its key.
        QTest::newRow("Edit1 OnChange, runtime_error") << "Edit1.OnChange" << "runtime_error" << "T0@1000:53;T0@1000:54" << "T0@1000:53;T0@1000:54" << failed;
        QTest::newRow("Edit2 OnChange, EConvertError") << "Edit2.OnChange" << "EConvertError" << "T1@0:56;T1@1000:8" << "T1@0:56;T1@1000:8" << convert;
        QTest::newRow("Edit1 OnChange, not an exception") << "Edit1.OnChange" << "int" << "T0@1000:53;T0@1000:54" << "T0@1000:53;T0@1000:54" << "Unknown error.";
        QTest::newRow("Edit1 OnKeyPress, EConvertError") << "Edit1.OnKeyPress" << "EConvertError" << "T0@1000:53;T0@1000:54" << "T0@1000:54" << convert;
        QTest::newRow("Edit2 OnKeyPress, runtime_error") << "Edit2.OnKeyPress" << "runtime_error" << "T1@0:57;T1@0:50" << "T1@0:50" << failed;
        QTest::newRow("ComboBox1 OnChange, runtime_error") << "ComboBox1.OnChange" << "runtime_error" << "M1;M1" << "M1;M1" << failed;
        QTest::newRow("ComboBox2 OnChange, EConvertError") << "ComboBox2.OnChange" << "EConvertError" << "F2;F2" << "F2" << convert;
        QTest::newRow("CheckBox1 OnClick, runtime_error") << "CheckBox1.OnClick" << "runtime_error" << "B;B" << "B;B" << failed;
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
        QCOMPARE(QString::fromStdString(model::Describe(player.Shown())), QString::fromStdString(model::Describe(expected.Shown())));
        QCOMPARE(int(closer.Seen.size()), 1);
        QCOMPARE(player.Mismatch(), QString());
    }
};

QTEST_MAIN(QtErrorBoxTest)
#include "QtErrorBoxTest.moc"
