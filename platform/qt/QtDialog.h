// What the program's two boxes (the message dialog, the error box) have in common: a QMessageBox
// with the text as plain text and one button reading "OK" with no picture on it, run modally so
// that the handler that asked for it waits until it is closed. Each box says how it looks and
// where it stands.
#pragma once

#include <string>

#include <QMessageBox>

class QWidget;

// Over owner, or centred on the screen wherever owner stands.
enum class TQtBoxPlace { OverOwner, ScreenCentre };

void RunQtBox(QWidget* owner, QMessageBox::Icon icon, TQtBoxPlace place, const std::string& caption,
              const std::string& text);
