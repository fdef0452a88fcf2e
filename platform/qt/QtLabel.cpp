#include "QtLabel.h"

#include "QtStyle.h"

TQtLabelPeer::TQtLabelPeer(TLabel& label, QWidget* parent) : FLabel(label), FWidget(new QLabel(parent)) {
    FWidget->setTextFormat(Qt::PlainText);
    FWidget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TextChanged();
    FontChanged();
}

void TQtLabelPeer::TextChanged() { FWidget->setText(QString::fromStdString(FLabel.Caption())); }

void TQtLabelPeer::FontChanged() { ApplyFont(*FWidget, FLabel.Font().Desc(), QPalette::WindowText); }
