#include "QtDialog.h"

#include <QAbstractButton>

#include "QtPlacement.h"

void RunQtBox(QWidget* owner, QMessageBox::Icon icon, TQtBoxPlace place, const std::string& caption,
              const std::string& text) {
    QMessageBox box(icon, QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // The same word whatever language the desktop speaks, and no picture on it.
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ok->setText(QStringLiteral("OK"));
    ok->setIcon(QIcon());
    if (place == TQtBoxPlace::ScreenCentre) {
        // The box's size is settled only as it is shown: placed then, before it waits modally.
        box.show();
        CentreOnScreen(box);
    }
    box.exec();
}
