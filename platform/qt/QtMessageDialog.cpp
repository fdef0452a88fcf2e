/*
 * Builds a one-button message box on the stack and hands it to RunQtBox.
 */
#include "QtMessageDialog.h"

#include <QMessageBox>

#include "QtBox.h"

void ShowQtMessageDialog(QWidget* owner, const std::string& caption, const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok,
                    owner);
    // Shows text that looks like HTML literally.
    box.setTextFormat(Qt::PlainText);
    MakeOkButton(*box.button(QMessageBox::Ok));
    RunQtBox(box, TQtBoxPlace::ScreenCentre);
}
