#include "QtErrorBox.h"

#include "QtDialog.h"

void ShowQtErrorBox(QWidget* owner, const std::string& caption, const std::string& text) {
    RunQtBox(owner, QMessageBox::Critical, TQtBoxPlace::OverOwner, caption, text);
}
