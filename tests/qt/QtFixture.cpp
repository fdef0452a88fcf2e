#include "QtFixture.h"

#include <map>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QTest>

TShownForm1::TShownForm1() : FApplication(std::make_unique<TApplication>(CreateBackend())) {
    FApplication->Initialize();
    FApplication->SetTitle(ApplicationTitle);
    FApplication->CreateForm(Form1);
    Peer().Show();
    Window().activateWindow();
    if (!QTest::qWaitForWindowActive(&Window())) qWarning("the window did not become active");
}

TShownForm1::~TShownForm1() {
    FApplication.reset();
    Form1 = nullptr;
}

TBoxCloser::TBoxCloser() {
    FTimer.setInterval(10);
    connect(&FTimer, &QTimer::timeout, this, [this] { Poll(); });
    FTimer.start();
}

void TBoxCloser::Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    TSeenBox seen{box->windowTitle(), box->text(), box->icon(), {}, box->frameGeometry()};
    for (QAbstractButton* b : box->buttons()) {
        seen.Buttons << b->text();
        seen.ButtonIcons = seen.ButtonIcons || !b->icon().isNull();
    }
    Seen.push_back(seen);
    if (!box->buttons().isEmpty()) QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
    else box->reject();
}

namespace {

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
    return distance(text) > 300 ? QColor(text) : QColor();
}
