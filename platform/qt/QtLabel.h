// A label as a QLabel: its caption as plain text, its font. The window names the label's buddy,
// so assistive technology announces the control by this caption. It takes no focus.
#pragma once

#include <QLabel>

#include "QtControl.h"
#include "platform/Label.h"

class TQtLabelPeer : public TQtControlPeer {
public:
    TQtLabelPeer(TLabel& label, QWidget* parent);
    QLabel* Widget() const { return static_cast<QLabel*>(TQtControlPeer::Widget()); }

    void CaptionChanged() override;

private:
    TLabel& FLabel;
};
