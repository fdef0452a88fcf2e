#include "QtErrorBox.h"

#include <limits>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>

#include "QtBox.h"
#include "platform/ErrorBoxLayout.h"

namespace {

// The error's text: all of it, as assistive technology reads it, but laid out and drawn only as
// far as the box shows it. Its lines stand a whole number of pixels apart, no closer than the
// font's line spacing, so that an area as high as n lines shows n whole lines.
class TQtErrorText : public QLabel {
public:
    TQtErrorText(const QString& text, QWidget* parent)
        : QLabel(parent), FLineHeight(qCeil(QFontMetricsF(font()).lineSpacing())) {
        setTextFormat(Qt::PlainText);
        setText(text);
    }

    int LineHeight() const { return FLineHeight; }

    // The size the first length characters take in lines no wider than width.
    QSize Measure(qsizetype length, int width, bool longText) const {
        QTextLayout layout;
        LayOut(layout, length, width, longText, std::numeric_limits<int>::max());
        qreal widest = 0;
        for (int i = 0; i < layout.lineCount(); ++i) widest = qMax(widest, layout.lineAt(i).naturalTextWidth());
        return {qCeil(widest), layout.lineCount() * FLineHeight};
    }

    // From now on the label draws the first length characters, as a long text or not.
    void Show(qsizetype length, bool longText) {
        FShown = length;
        FLong = longText;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QTextLayout layout;
        LayOut(layout, FShown, width(), FLong, (height() + FLineHeight - 1) / FLineHeight);
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        layout.draw(&painter, QPointF(0, 0));
    }

private:
    // A long text breaks a word longer than a line at the edge, as an edit field does; a text that
    // fits keeps whole words, as a message box does.
    void LayOut(QTextLayout& layout, qsizetype length, int width, bool longText, int maxLines) const {
        QString shown = text().left(length);
        shown.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
        shown.replace(QLatin1Char('\n'), QChar::LineSeparator).replace(QLatin1Char('\r'), QChar::LineSeparator);
        layout.setText(shown);
        layout.setFont(font());
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(longText ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (int i = 0; i < maxLines; ++i) {
            QTextLine line = layout.createLine();
            if (!line.isValid()) break;
            line.setLineWidth(width);
            line.setPosition(QPointF(0, i * FLineHeight));
        }
        layout.endLayout();
    }

    int FLineHeight;
    qsizetype FShown = 0;
    bool FLong = false;
};

void Place(QWidget& widget, const TBoxRect& r) { widget.setGeometry(r.Left, r.Top, r.Width, r.Height); }

// The style's stop icon at the size it asks for, or the largest it has below that.
QPixmap StopIcon(const QWidget& box) {
    const int side = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    const QIcon stop = box.style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &box);
    return stop.pixmap(QSize(side, side), box.devicePixelRatioF());
}

// The box on the screen its owner is on. Qt lays widgets out in device-independent pixels, each
// one pixel at 96 DPI, and scales them to the screen itself.
TErrorBoxMetrics MetricsOf(const QDialog& box, const QWidget* owner, int icon, QSize button, const TQtErrorText& text) {
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    // The box's frame is known only once it is shown; the owner's, drawn by the same window
    // manager, stands for it.
    const QSize frame = owner ? owner->frameGeometry().size() - owner->size() : QSize(0, 0);
    // The window manager's caption font is not known: the one Qt draws captions in stands for it,
    // with room for the buttons beside it.
    const int caption = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(box.windowTitle()) +
                        2 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    return {.WorkArea = {area.x(), area.y(), area.width(), area.height()},
            .Dpi = 96,
            .Frame = {frame.width(), frame.height()},
            .Icon = icon,
            .Button = {button.width(), button.height()},
            .CaptionWidth = caption,
            .LineHeight = text.LineHeight(),
            .AverageCharWidth = QFontMetrics(text.font()).averageCharWidth()};
}

}  // namespace

TQtErrorBox::TQtErrorBox(QWidget* owner, const std::string& caption, const std::string& text)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint) {
    setWindowTitle(QString::fromStdString(caption));
    auto* icon = new QLabel(this);
    icon->setPixmap(StopIcon(*this));
    auto* message = new TQtErrorText(QString::fromStdString(text), this);
    auto* ok = new QPushButton(this);
    MakeOkButton(*ok);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    const TBoxSize least = ErrorBoxButton(96);
    const QSize button = ok->sizeHint().expandedTo(QSize(least.Width, least.Height));
    const int iconSide = int(icon->pixmap().deviceIndependentSize().width());
    const TErrorBoxLayout layout =
        LayOutErrorBox(MetricsOf(*this, owner, iconSide, button, *message), std::size_t(message->text().size()),
                       [message](std::size_t length, int width, bool longText) {
                           const QSize s = message->Measure(qsizetype(length), width, longText);
                           return TBoxSize{s.width(), s.height()};
                       });
    message->Show(qsizetype(layout.ShownLength), layout.LongText);
    Place(*icon, layout.Icon);
    Place(*message, layout.Text);
    Place(*ok, layout.Button);
    setFixedSize(layout.Client.Width, layout.Client.Height);
}

void TQtErrorBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void ShowQtErrorBox(QWidget* owner, const std::string& caption, const std::string& text) {
    TQtErrorBox box(owner, caption, text);
    RunQtBox(box, TQtBoxPlace::OverOwner);
}
