#include "QtBox.h"

#include <QAbstractButton>
#include <QDialog>

#include "QtPlacement.h"

void MakeOkButton(QAbstractButton& button) {
    button.setText(QStringLiteral("OK"));
    button.setIcon(QIcon());
}

void RunQtBox(QDialog& box, TQtBoxPlace place) {
    box.setWindowModality(Qt::ApplicationModal);
    // Qt puts a dialog over its owner as it shows it. A box's size is settled only then: one that
    // stands in the middle of the screen is placed once shown, before it waits modally.
    if (place == TQtBoxPlace::ScreenCentre) {
        box.show();
        CentreOnScreen(box);
    }
    box.exec();
}
