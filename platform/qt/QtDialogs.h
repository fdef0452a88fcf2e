// The two boxes the program shows outside its window, as QMessageBox run modally: the handler
// that asked for one waits until it is closed. They show a text; they decide nothing.
#pragma once

#include <string>

class QWidget;

// Captioned, the text, one button reading "OK", no icon; in the middle of the screen, wherever
// owner stands.
void ShowQtMessageDialog(QWidget* owner, const std::string& caption, const std::string& text);

// Captioned, the text with the critical (stop) icon and an OK button; over owner.
void ShowQtErrorBox(QWidget* owner, const std::string& caption, const std::string& text);
