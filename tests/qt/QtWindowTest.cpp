// The calculator's native window as built by the Qt backend: frame, places, fonts, tab order,
// what assistive technology is told, and the look of the results before any change.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include "QtFixture.h"
#include "platform/TabOrder.h"
#include "platform/qt/QtGraphics.h"
#include "support/LayoutPlaces.h"

// Each slot that needs the window builds its own TShownForm1, so edits, focus and colours set in
// one do not carry over to the next. QtTest runs the slots in the order they are declared, and a
// failed check returns from its slot at once, skipping the rest of that slot only.
class QtWindowTest : public QObject {
    Q_OBJECT

private slots:
    void isAFixedDialogFrameCentredOnTheScreen() {
        TShownForm1 w;
        QWidget& window = w.Window();
        QVERIFY(window.isWindow());
        QCOMPARE(window.windowTitle(), QString::fromUtf8(ApplicationTitle));
        QCOMPARE(window.size(), QSize(530, 164));
        // Equal minimum and maximum sizes are what keep the window from being resized.
        QCOMPARE(window.minimumSize(), QSize(530, 164));
        QCOMPARE(window.maximumSize(), QSize(530, 164));
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = window.frameGeometry();
        // The space left over may be odd, so the two margins may differ by one pixel. On a screen
        // 801 wide a 530 frame leaves 271: with left at 135 its right edge is 664, and 800 - 664
        // gives 136 on the other side.
        QVERIFY2(std::abs((frame.left() - screen.left()) - (screen.right() - frame.right())) <= 1,
                 "not centred across");
        QVERIFY2(std::abs((frame.top() - screen.top()) - (screen.bottom() - frame.bottom())) <= 1, "not centred down");
        // The window's background role must hold the application's button colour, not its ordinary
        // window colour.
        QCOMPARE(window.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
        QVERIFY(window.autoFillBackground());
    }

    // Every control sits at its designed place inside its own parent's native widget, and so in
    // the window where the programs that find it on a screen look for it.
    void everyControlAtItsDesignedPlace() {
        TShownForm1 w;
        int placed = 0;
        for (const auto& component : w.Form().Components()) {
            auto* control = dynamic_cast<TControl*>(component.get());
            // Components that are not controls have no widget to compare and are not counted.
            if (!control) continue;
            QWidget* widget = w.Peer().WidgetOf(*control);
            QCOMPARE(widget->objectName(), QString::fromStdString(control->Name()));
            // The component's own coordinates are relative to its parent, as a child widget's
            // geometry is, so they compare directly without any offset.
            QCOMPARE(widget->geometry(), QRect(control->Left(), control->Top(), control->Width(), control->Height()));
            // The form has no entry among the controls' widgets here: a control placed directly on
            // it must have the window itself as its native parent.
            QWidget* parent = control->Parent() == &w.Form() ? &w.Window() : w.Peer().WidgetOf(*control->Parent());
            QCOMPARE(widget->parentWidget(), parent);
            // A second, independent check: the layout data summed through the parents must equal
            // the widget's position mapped through the real widget tree.
            const TPlace place = PlaceInWindow(Form1Layout, control->Name());
            QCOMPARE(QRect(widget->mapTo(&w.Window(), QPoint(0, 0)), widget->size()),
                     QRect(place.Left, place.Top, place.Width, place.Height));
            QVERIFY(widget->isVisible());
            ++placed;
        }
        // Guards against a loop that passes because it visited too little: three group boxes,
        // three labels, four edits, two lists and one check box make 13.
        QCOMPARE(placed, 13);
    }

    void captionsEntriesAndInitialState() {
        TShownForm1 w;
        QCOMPARE(w.Widget<QGroupBox>("GroupBox1")->title(), QStringLiteral("经验计算"));
        QCOMPARE(w.Widget<QGroupBox>("GroupBox2")->title(), QStringLiteral("经验消耗："));
        QCOMPARE(w.Widget<QGroupBox>("GroupBox3")->title(), QStringLiteral("信誉消耗："));
        QCOMPARE(w.Widget<QLabel>("Label1")->text(), QStringLiteral("初始等级："));
        QCOMPARE(w.Widget<QLabel>("Label2")->text(), QStringLiteral("目标等级："));
        QCOMPARE(w.Widget<QLabel>("Label3")->text(), QStringLiteral("倍数修正"));
        QCOMPARE(w.Widget<QCheckBox>("CheckBox1")->text(), QStringLiteral("1.5倍"));
        QVERIFY(!w.Widget<QCheckBox>("CheckBox1")->isChecked());
        QCOMPARE(w.Widget<QLineEdit>("Edit1")->text(), QStringLiteral("0"));
        QCOMPARE(w.Widget<QLineEdit>("Edit2")->text(), QStringLiteral("110"));
        // The two result fields start at "0" and take no typing, unlike Edit1, which is checked
        // below to be editable.
        for (const char* name : {"Edit3", "Edit4"}) {
            QCOMPARE(w.Widget<QLineEdit>(name)->text(), QStringLiteral("0"));
            QVERIFY(w.Widget<QLineEdit>(name)->isReadOnly());
        }
        QVERIFY(!w.Widget<QLineEdit>("Edit1")->isReadOnly());
        auto* mode = w.Widget<QComboBox>("ComboBox1");
        QCOMPARE(mode->count(), 2);
        QCOMPARE(mode->itemText(1), QStringLiteral("技能升级经验"));
        QCOMPARE(mode->currentIndex(), 0);
        auto* factor = w.Widget<QComboBox>("ComboBox2");
        QCOMPARE(factor->count(), 7);
        QCOMPARE(factor->itemText(6), QStringLiteral("×7"));
        QCOMPARE(factor->currentIndex(), 0);
        for (auto* combo : {mode, factor}) QVERIFY(!combo->isEditable());
    }

    void chineseTextsInASongFaceOfSixteenPixels() {
        // Without a suitable font the checks below would fail because of the machine and not the
        // program, so the test is skipped.
        if (QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
            QSKIP("no font with Simplified Chinese is installed (scripts/test-qt.sh installs fonts-arphic-uming)");
        TShownForm1 w;
        for (const char* name : {"Edit1", "Label1", "GroupBox2", "ComboBox1", "CheckBox1", "Label3"}) {
            QWidget* widget = w.Widget<QWidget>(name);
            QCOMPARE(widget->font().pixelSize(), 16);
            // font() gives what was asked for, while QFontInfo gives the face that Qt really
            // matched, so only the latter shows whether a Song face is in use.
            const QFontInfo info(widget->font());
            QVERIFY2(info.family() == QStringLiteral("宋体") || info.family() == QStringLiteral("AR PL UMing CN") ||
                         info.family().contains(QStringLiteral("CJK")),
                     qPrintable(info.family()));
            // A matching family name does not prove that the glyphs exist, so one Chinese
            // character used in the captions is looked up in the font.
            QCOMPARE(QFontMetrics(widget->font()).inFontUcs4(U'经'), true);
        }
        QVERIFY(w.Widget<QLabel>("Label3")->font().bold());
        QVERIFY(!w.Widget<QLabel>("Label1")->font().bold());
    }

    // A face that is installed is used as named; a missing one falls back to the Song face.
    void missingFacesFallBackToASongFace() {
        const QStringList installed = QFontDatabase::families();
        // The expected results below name this face as the fallback, so they hold only where it is
        // installed.
        if (!installed.contains(QStringLiteral("AR PL UMing CN")))
            QSKIP("AR PL UMing CN is not installed (scripts/test-qt.sh installs fonts-arphic-uming)");
        QCOMPARE(ResolveFamily("AR PL UMing TW"), QStringLiteral("AR PL UMing TW"));
        QCOMPARE(ResolveFamily("No Such Face 宋"), QStringLiteral("AR PL UMing CN"));
        // "宋体" itself may or may not be installed, so the expected answer depends on the machine:
        // the face itself if present, otherwise the same fallback as for an unknown name.
        const QString songTi = ResolveFamily("宋体");
        QCOMPARE(songTi, installed.contains(QStringLiteral("宋体")) ? QStringLiteral("宋体")
                                                                    : QStringLiteral("AR PL UMing CN"));
    }

    // Tab visits the fields and lists in the window's order and wraps around.
    void tabVisitsTheControlsInOrder() {
        TShownForm1 w;
        // Eight names stand for seven presses of Tab: the first has focus before any key, and the
        // last repeats it to show that the order wraps around.
        const QStringList expected{"Edit1", "Edit2", "ComboBox1", "CheckBox1", "Edit3", "Edit4", "ComboBox2", "Edit1"};
        QCOMPARE(QApplication::focusWidget()->objectName(), expected.front());
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int i = 1; i < expected.size(); ++i) {
            // Each key goes to whatever holds focus at that moment, so every press continues from
            // where the last one landed.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
        for (const char* name : {"Label1", "Label3", "GroupBox1"})
            QCOMPARE(w.Widget<QWidget>(name)->focusPolicy(), Qt::NoFocus);
    }

    // The announced names are the visible captions without their trailing colon: Label1 shows
    // "初始等级：" while Edit1 is announced as "初始等级". The result fields carry the words of their group
    // boxes in the same way.
    void assistiveTechnologyNamesEveryFieldAndList() {
        TShownForm1 w;
        const std::vector<std::pair<const char*, QString>> names{{"Edit1", QStringLiteral("初始等级")},
                                                                 {"Edit2", QStringLiteral("目标等级")},
                                                                 {"Edit3", QStringLiteral("经验消耗")},
                                                                 {"Edit4", QStringLiteral("信誉消耗")},
                                                                 {"CheckBox1", QStringLiteral("1.5倍")}};
        for (const auto& [name, announced] : names) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w.Widget<QWidget>(name));
            QVERIFY(iface);
            QCOMPARE(iface->text(QAccessible::Name), announced);
        }
        // A buddy ties a label to its control, which is how Label1 belongs to Edit1 and Label3 to
        // ComboBox2.
        QCOMPARE(w.Widget<QLabel>("Label1")->buddy(), w.Widget<QWidget>("Edit1"));
        QCOMPARE(w.Widget<QLabel>("Label3")->buddy(), w.Widget<QWidget>("ComboBox2"));
        // A list is named by its chosen entry, has its entries as children with the chosen one
        // selected, and is labelled by its label or else described by its own name.
        struct TList {
            const char* Name;
            QStringList Entries;
            QString Label, Description;
        };
        const std::vector<TList> lists{
            {"ComboBox1",
             {QStringLiteral("人物升级经验"), QStringLiteral("技能升级经验")},
             {},
             QStringLiteral("计算类型")},
            {"ComboBox2", {"×1", "×2", "×3", "×4", "×5", "×6", "×7"}, QStringLiteral("倍数修正"), {}}};
        for (const TList& list : lists) {
            auto* combo = w.Widget<QComboBox>(list.Name);
            // Going to 1 and back to 0 shows that name and selection follow each change, and that
            // the earlier entry does not stay selected.
            for (int chosen : {0, 1, 0}) {
                // The choice is made on the component, so it must pass through the peer to the
                // widget before the accessible interface can report it.
                w.Form().Component<TComboBox>(list.Name)->SetItemIndex(chosen);
                QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(combo);
                QCOMPARE(iface->role(), QAccessible::ComboBox);
                QCOMPARE(iface->text(QAccessible::Name), list.Entries[chosen]);
                QCOMPARE(iface->text(QAccessible::Description), list.Description);
                QStringList entries, selected;
                // The first child of the combo box's interface is its list, whose children are the
                // entries; the popup is not opened for this.
                QAccessibleInterface* view = iface->child(0);
                QVERIFY(view);
                for (int i = 0; i < view->childCount(); ++i) {
                    entries << view->child(i)->text(QAccessible::Name);
                    // Selected entries are gathered in a list, so that none selected and several
                    // selected both fail the comparison with the single chosen entry.
                    if (view->child(i)->state().selected) selected << view->child(i)->text(QAccessible::Name);
                }
                QCOMPARE(entries, list.Entries);
                QCOMPARE(selected, QStringList{list.Entries[chosen]});
                QStringList labels;
                for (const auto& [label, relation] : iface->relations(QAccessible::Label))
                    if (qobject_cast<QLabel*>(label->object())) labels << label->text(QAccessible::Name);
                QCOMPARE(labels, list.Label.isEmpty() ? QStringList{} : QStringList{list.Label});
            }
        }
        for (const char* result : {"Edit3", "Edit4"}) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w.Widget<QWidget>(result));
            // The results keep the role of an editable text even though they take no input; the
            // readOnly state is what tells the user so.
            QVERIFY(iface->state().readOnly);
            QCOMPARE(iface->role(), QAccessible::EditableText);
            QVERIFY(iface->textInterface());
            QCOMPARE(iface->textInterface()->text(0, iface->textInterface()->characterCount()), QStringLiteral("0"));
        }
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w.Window());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QString::fromUtf8(ApplicationTitle));
    }

    // Before any change the results show the default text colour; the offscreen picture of the
    // whole window is kept for a person to look at.
    void resultsStartInTheDefaultTextColour() {
        TShownForm1 w;
        for (const char* name : {"Edit3", "Edit4"}) {
            auto* field = w.Widget<QLineEdit>(name);
            QCOMPARE(TextColourOf(*field), QApplication::palette().color(QPalette::WindowText));
        }
        // The picture is saved only when ORV_ARTIFACTS names a directory, which is created if
        // needed; a failed save then fails the test.
        const QString dir = qEnvironmentVariable("ORV_ARTIFACTS");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            QVERIFY(w.Window().grab().save(dir + QStringLiteral("/window-offscreen.png")));
        }
    }

    // The results are drawn on the window colour, not the window's button face, and on whatever
    // colour the program gives them.
    void resultsOnTheWindowColour() {
        TShownForm1 w;
        const QColor window = QApplication::palette().color(QPalette::Base);
        // If the two palette colours were equal, the checks below could not tell a field's own
        // background from the window's, so the test insists that they differ.
        QVERIFY(window != QApplication::palette().color(QPalette::Button));
        for (const char* name : {"Edit3", "Edit4", "Edit1"}) {
            QCOMPARE(BackgroundOf(*w.Widget<QLineEdit>(name)), window);
            // Setting green and then clWindow again shows that a field follows its colour both
            // ways and does not keep the earlier one.
            w.Form().Component<TEdit>(name)->SetColor(clGreen);
            QCOMPARE(BackgroundOf(*w.Widget<QLineEdit>(name)), QColor(0, 128, 0));
            w.Form().Component<TEdit>(name)->SetColor(clWindow);
            QCOMPARE(BackgroundOf(*w.Widget<QLineEdit>(name)), window);
        }
    }

    // Open, each list shows its entries at the entry height of the layout, in the window's pixels.
    void listEntriesAtTheirLaidOutHeight() {
        TShownForm1 w;
        for (const char* name : {"ComboBox1", "ComboBox2"}) {
            auto* combo = w.Widget<QComboBox>(name);
            const int height = w.Form().Component<TComboBox>(name)->ItemHeight();
            QCOMPARE(height, 16);
            combo->showPopup();
            QAbstractItemView* list = combo->view();
            // The popup need not be visible as soon as showPopup returns, so the test polls until
            // it is, up to EventDeadline, before measuring entries.
            QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), EventDeadline);
            for (int i = 0; i < combo->count(); ++i) {
                const QRect entry = list->visualRect(combo->model()->index(i, 0));
                QCOMPARE(entry.height(), height);
                // An entry may be up to 8 pixels narrower than the closed combo box, but no more.
                QVERIFY(entry.width() >= combo->width() - 8);
            }
            const QString dir = qEnvironmentVariable("ORV_ARTIFACTS");
            if (!dir.isEmpty()) QVERIFY(list->window()->grab().save(dir + QStringLiteral("/list-%1.png").arg(name)));
            // The list is closed, and seen to be closed, before the next one opens, so that two
            // popups never overlap.
            combo->hidePopup();
            QTRY_VERIFY_WITH_TIMEOUT(!list->isVisible(), EventDeadline);
        }
    }

    // The window is no dialog that Esc or Enter would close.
    void escapeAndEnterLeaveTheWindowOpen() {
        TShownForm1 w;
        // Any message box that the keys brought up would be recorded in Seen, which must still be
        // empty at the end.
        TBoxCloser boxes;
        auto* check = w.Widget<QCheckBox>("CheckBox1");
        check->setFocus();
        // The keys go to the check box, a control that edits no text, and both Return and the
        // keypad's Enter are tried.
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(check, key);
        // What the keys have queued (a close, say) has run too.
        QVERIFY(AwaitQueuedEvents());
        QVERIFY(w.Window().isVisible());
        QVERIFY(boxes.Seen.empty());
    }
};

// Supplies main with a QApplication, which widgets need before they are created. The .moc include
// that follows brings in the meta-object code, needed because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(QtWindowTest)
#include "QtWindowTest.moc"
