// The error box as a QMessageBox run modally: captioned, the text with the critical (stop) icon
// and an OK button; over owner.
#pragma once

#include <string>

class QWidget;

void ShowQtErrorBox(QWidget* owner, const std::string& caption, const std::string& text);
