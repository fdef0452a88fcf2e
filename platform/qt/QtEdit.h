// An edit field as a QLineEdit. Every character the user types goes to the component first and
// is inserted only if the component lets it through; the text after any user edit (typed, pasted,
// deleted) is reported back. Text and colour the program sets are mirrored silently. The text is
// not limited in length.
#pragma once

#include <QLineEdit>

#include "QtControl.h"
#include "platform/Edit.h"

class TQtLineEdit : public QLineEdit {
public:
    TQtLineEdit(TEdit& edit, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void FilterKey(QKeyEvent* event);
    void FilterCommit(QInputMethodEvent* event);
    // Does what the component decided the peer does with a typed character.
    void CarryOut(const TKeyAction& action);

    TEdit& FEdit;
};

class TQtEditPeer : public TQtControlPeer {
public:
    TQtEditPeer(TEdit& edit, QWidget* parent);
    TQtLineEdit* Widget() const { return static_cast<TQtLineEdit*>(TQtControlPeer::Widget()); }

    void TextChanged() override;
    void ColorChanged() override;

private:
    TEdit& FEdit;
};
