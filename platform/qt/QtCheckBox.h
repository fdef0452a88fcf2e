// A check box as a QCheckBox. Each toggle by the user (click or Space) is reported with the new
// state; a state the program sets is mirrored silently.
#pragma once

#include <QCheckBox>

#include "QtControl.h"
#include "platform/CheckBox.h"

class TQtCheckBoxPeer : public TQtControlPeer {
public:
    TQtCheckBoxPeer(TCheckBox& check, QWidget* parent);
    QCheckBox* Widget() const { return static_cast<QCheckBox*>(TQtControlPeer::Widget()); }

    void CaptionChanged() override;
    void CheckedChanged() override;

private:
    TCheckBox& FCheck;
};
