// A label as a QLabel: its caption as plain text, its font. The window names the label's buddy,
// so assistive technology announces the control by this caption. It takes no focus.
#pragma once

#include <QLabel>

#include "platform/Label.h"

class TQtLabelPeer : public TControlPeer {
public:
    TQtLabelPeer(TLabel& label, QWidget* parent);
    QLabel* Widget() const { return FWidget; }

    void TextChanged() override;
    void FontChanged() override;

private:
    TLabel& FLabel;
    QLabel* FWidget;  // owned by its parent widget
};
