#include "QtFixture.h"

#include <map>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QTest>

TShownForm1::TShownForm1() : FApplication(std::make_unique<TApplication>(CreateBackend())) {
    FApplication->Initialize();
    FApplication->SetTitle(ApplicationTitle);
    FApplication->CreateForm(Form1);
    Peer().Show();
    Window().activateWindow();
    if (!QTest::qWaitForWindowActive(&Window(), EventDeadline)) {
        const QWidget* active = QApplication::activeWindow();
        qWarning("the window did not become active within %d ms; active: %s", EventDeadline,
                 active ? active->metaObject()->className() : "none");
    }
}

TShownForm1::~TShownForm1() {
    FApplication.reset();
    Form1 = nullptr;
}

bool AwaitQueuedEvents() {
    bool reached = false;
    QMetaObject::invokeMethod(
        qApp, [&reached] { reached = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([&reached] { return reached; }, EventDeadline);
}

TBoxCloser::TBoxCloser() { qApp->installEventFilter(this); }

bool TBoxCloser::eventFilter(QObject* watched, QEvent* event) {
    // A box is shown before its own event loop starts; it is answered from that loop.
    if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() &&
        qobject_cast<QDialog*>(watched))
        QMetaObject::invokeMethod(this, &TBoxCloser::Answer, Qt::QueuedConnection);
    return false;
}

namespace {

// Which of the message box icons a label shows: the one whose picture, as the style draws it at
// the label's size, is the label's picture.
QMessageBox::Icon IconShownBy(const QLabel& label) {
    const QPixmap shown = label.pixmap();
    if (shown.isNull()) return QMessageBox::NoIcon;
    const QImage image = shown.toImage().convertToFormat(QImage::Format_ARGB32);
    const std::pair<QStyle::StandardPixmap, QMessageBox::Icon> icons[] = {
        {QStyle::SP_MessageBoxCritical, QMessageBox::Critical},
        {QStyle::SP_MessageBoxWarning, QMessageBox::Warning},
        {QStyle::SP_MessageBoxInformation, QMessageBox::Information},
        {QStyle::SP_MessageBoxQuestion, QMessageBox::Question}};
    for (auto [pixmap, icon] : icons) {
        const QPixmap drawn = label.style()
                                  ->standardIcon(pixmap, nullptr, &label)
                                  .pixmap(shown.deviceIndependentSize().toSize(), shown.devicePixelRatio());
        if (drawn.toImage().convertToFormat(QImage::Format_ARGB32) == image) return icon;
    }
    return QMessageBox::NoIcon;
}

// How many pixels of image inside its frame show each colour.
std::map<QRgb, int> ColourCounts(const QImage& image) {
    const QRect inside = image.rect().adjusted(3, 3, -3, -3);
    std::map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y)];
    return counts;
}

QRgb MostCommon(const std::map<QRgb, int>& counts) {
    QRgb colour = 0;
    int most = -1;
    for (auto [rgb, n] : counts)
        if (n > most) colour = rgb, most = n;
    return colour;
}

}  // namespace

void TBoxCloser::Answer() {
    // Whatever showing the box queued (its place, its layout) is handled before it is read.
    QCoreApplication::processEvents();
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    if (Look) Look(*box);
    TSeenBox seen{box->windowTitle(), {}, QMessageBox::NoIcon, {}, box->frameGeometry()};
    QList<QAbstractButton*> buttons;
    if (auto* message = qobject_cast<QMessageBox*>(box)) {
        seen.Text = message->text();
        seen.Icon = message->icon();
        buttons = message->buttons();
    } else {
        // The error box, read as a user sees it: the label with a picture is its icon, the one
        // with a text its message, and its buttons those shown.
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (!label->pixmap().isNull()) seen.Icon = IconShownBy(*label);
            else if (!label->text().isEmpty()) seen.Text = label->text();
        }
        for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
            if (b->isVisible()) buttons << b;
    }
    for (QAbstractButton* b : buttons) {
        seen.Buttons << b->text();
        seen.ButtonIcons = seen.ButtonIcons || !b->icon().isNull();
    }
    Seen.push_back(seen);
    if (!buttons.isEmpty()) QTest::mouseClick(buttons.front(), Qt::LeftButton);
    else box->reject();
}

QColor BackgroundOf(QWidget& widget) {
    return QColor(MostCommon(ColourCounts(widget.grab().toImage().convertToFormat(QImage::Format_RGB32))));
}

QColor TextColourOf(QWidget& widget) {
    // Glyph edges are anti-aliased, blending the text colour into the background; drawn without
    // smoothing, the covered pixels carry the colour the widget paints its text with.
    const QFont shown = widget.font();
    QFont sharp = shown;
    sharp.setStyleStrategy(QFont::NoAntialias);
    widget.setFont(sharp);
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    widget.setFont(shown);
    const std::map<QRgb, int> counts = ColourCounts(image);
    const QRgb background = MostCommon(counts);
    auto distance = [&](QRgb c) {
        return std::abs(qRed(c) - qRed(background)) + std::abs(qGreen(c) - qGreen(background)) +
               std::abs(qBlue(c) - qBlue(background));
    };
    QRgb text = background;
    for (auto [rgb, n] : counts)
        if (distance(rgb) > distance(text)) text = rgb;
    return distance(text) > 150 ? QColor(text) : QColor();
}
