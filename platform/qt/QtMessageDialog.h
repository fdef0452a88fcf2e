// The message dialog as a QMessageBox run modally: captioned, the text, one button reading "OK",
// no icon; in the middle of the screen, wherever owner stands.
#pragma once

#include <string>

class QWidget;

void ShowQtMessageDialog(QWidget* owner, const std::string& caption, const std::string& text);
