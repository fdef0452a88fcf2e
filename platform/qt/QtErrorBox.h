// The error box: our own modal dialog in the manner of a message box (the stop icon, the text,
// one "OK"), over its owner, laid out by the error box's rule for its screen and font. Unlike a
// QMessageBox it never grows past two thirds of the screen's available geometry: of a text too
// long for that it shows the lines that fit, its label still holding the whole text.
#pragma once

#include <string>

#include <QDialog>

class QWidget;

// The box's window; its own class so that assistive technology can be told it is an alert.
class TQtErrorBox : public QDialog {
public:
    TQtErrorBox(QWidget* owner, const std::string& caption, const std::string& text);

protected:
    // Tells assistive technology the alert is there, as a message box does.
    void showEvent(QShowEvent* event) override;
};

void ShowQtErrorBox(QWidget* owner, const std::string& caption, const std::string& text);
