// A drop-down list that only chooses, as a non-editable QComboBox. A pick by the user (mouse or
// keyboard, also of the entry already shown) is reported; a selection the program sets is
// mirrored silently. The open list keeps the chosen entry marked, for assistive technology.
#pragma once

#include <QComboBox>

#include "QtControl.h"
#include "platform/ComboBox.h"

class TQtComboBoxPeer : public TQtControlPeer {
public:
    TQtComboBoxPeer(TComboBox& combo, QWidget* parent);
    QComboBox* Widget() const { return static_cast<QComboBox*>(TQtControlPeer::Widget()); }

    void ItemIndexChanged() override;

private:
    void MarkChosen(int index);

    TComboBox& FCombo;
};
