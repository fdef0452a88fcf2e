/*
 * Keeps a TCheckBox and its QCheckBox in step: the constructor copies caption, state and font to
 * the widget, and clicks go back through UserClicked.
 */
#include "QtCheckBox.h"

#include <QSignalBlocker>

TQtCheckBoxPeer::TQtCheckBoxPeer(TCheckBox& check, QWidget* parent)
    : TQtControlPeer(check, new QCheckBox(parent), QPalette::WindowText), FCheck(check) {
    CaptionChanged();
    CheckedChanged();
    FontChanged();
    // clicked is raised for the user's toggles only, never for setChecked().
    QObject::connect(Widget(), &QCheckBox::clicked, Widget(), [this](bool checked) { FCheck.UserClicked(checked); });
}

void TQtCheckBoxPeer::CaptionChanged() { Widget()->setText(QString::fromStdString(FCheck.Caption())); }

void TQtCheckBoxPeer::CheckedChanged() {
    // Silences the widget's signals until the function returns.
    const QSignalBlocker quiet(Widget());
    Widget()->setChecked(FCheck.Checked());
}
