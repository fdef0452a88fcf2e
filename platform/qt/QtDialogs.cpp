#include "QtDialogs.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {

void ShowBox(QWidget* owner, QMessageBox::Icon icon, const std::string& caption, const std::string& text) {
    QMessageBox box(icon, QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // The same word whatever language the desktop speaks, and no picture on it, as on Windows.
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ok->setText(QStringLiteral("OK"));
    ok->setIcon(QIcon());
    box.exec();
}

}  // namespace

void ShowQtMessageDialog(QWidget* owner, const std::string& caption, const std::string& text) {
    ShowBox(owner, QMessageBox::NoIcon, caption, text);
}

void ShowQtErrorBox(QWidget* owner, const std::string& caption, const std::string& text) {
    ShowBox(owner, QMessageBox::Critical, caption, text);
}
