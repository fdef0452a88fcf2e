// A group box as a QGroupBox: a frame with its caption; its controls are its child widgets,
// placed relative to its top-left corner. It takes no focus.
#pragma once

#include <QGroupBox>

#include "platform/GroupBox.h"

class TQtGroupBoxPeer : public TControlPeer {
public:
    TQtGroupBoxPeer(TGroupBox& group, QWidget* parent);
    QGroupBox* Widget() const { return FWidget; }

    void TextChanged() override;
    void FontChanged() override;

private:
    TGroupBox& FGroup;
    QGroupBox* FWidget;  // owned by its parent widget
};
