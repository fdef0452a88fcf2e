#include "QtDialog.h"

#include <QAbstractButton>
#include <QDialog>

#include "QtPlacement.h"

void MakeOkButton(QAbstractButton& button) {
    button.setText(QStringLiteral("OK"));
    button.setIcon(QIcon());
}

void RunQtBox(QDialog& box, TQtBoxPlace place) {
    box.setWindowModality(Qt::ApplicationModal);
    // A dialog stands over its owner as it is shown. Its size is settled only then: centred on
    // the screen at that moment, before it waits modally.
    if (place == TQtBoxPlace::ScreenCentre) {
        box.show();
        CentreOnScreen(box);
    }
    box.exec();
}
