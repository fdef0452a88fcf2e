#include "QtMessageDialog.h"

#include "QtDialog.h"

void ShowQtMessageDialog(QWidget* owner, const std::string& caption, const std::string& text) {
    RunQtBox(owner, QMessageBox::NoIcon, TQtBoxPlace::ScreenCentre, caption, text);
}
