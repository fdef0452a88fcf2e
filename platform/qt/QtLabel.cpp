/*
 * Mirrors a label's caption and font onto a QLabel.
 */
#include "QtLabel.h"

TQtLabelPeer::TQtLabelPeer(TLabel& label, QWidget* parent)
    : TQtControlPeer(label, new QLabel(parent), QPalette::WindowText), FLabel(label) {
    // Qt's default, AutoText, would render a caption that looks like markup.
    Widget()->setTextFormat(Qt::PlainText);
    Widget()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CaptionChanged();
    FontChanged();
}

void TQtLabelPeer::CaptionChanged() { Widget()->setText(QString::fromStdString(FLabel.Caption())); }
