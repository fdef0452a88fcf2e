// A group box as a QGroupBox: a frame with its caption; its controls are its child widgets,
// placed relative to its top-left corner. It takes no focus.
#pragma once

#include <QGroupBox>

#include "QtControl.h"
#include "platform/GroupBox.h"

class TQtGroupBoxPeer : public TQtControlPeer {
public:
    TQtGroupBoxPeer(TGroupBox& group, QWidget* parent);
    QGroupBox* Widget() const { return static_cast<QGroupBox*>(TQtControlPeer::Widget()); }

    void CaptionChanged() override;

private:
    TGroupBox& FGroup;
};
