// A check box as a QCheckBox. Each toggle by the user (click or Space) is reported with the new
// state; a state the program sets is mirrored silently. It decides nothing about a toggle.
#pragma once

#include <QCheckBox>

#include "platform/CheckBox.h"

class TQtCheckBoxPeer : public TControlPeer {
public:
    TQtCheckBoxPeer(TCheckBox& check, QWidget* parent);
    QCheckBox* Widget() const { return FWidget; }

    void TextChanged() override;
    void CheckedChanged() override;
    void FontChanged() override;

private:
    TCheckBox& FCheck;
    QCheckBox* FWidget;  // owned by its parent widget
};
