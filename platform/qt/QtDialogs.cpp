#include "QtDialogs.h"

#include <QAbstractButton>
#include <QMessageBox>

#include "QtPlacement.h"

namespace {

enum class TBoxPlace { OverOwner, ScreenCentre };

void ShowBox(QWidget* owner, QMessageBox::Icon icon, TBoxPlace place, const std::string& caption,
             const std::string& text) {
    QMessageBox box(icon, QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // The same word whatever language the desktop speaks, and no picture on it, as on Windows.
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ok->setText(QStringLiteral("OK"));
    ok->setIcon(QIcon());
    if (place == TBoxPlace::ScreenCentre) {
        // The box's size is settled only as it is shown: placed then, before it waits modally.
        box.show();
        CentreOnScreen(box);
    }
    box.exec();
}

}  // namespace

void ShowQtMessageDialog(QWidget* owner, const std::string& caption, const std::string& text) {
    ShowBox(owner, QMessageBox::NoIcon, TBoxPlace::ScreenCentre, caption, text);
}

void ShowQtErrorBox(QWidget* owner, const std::string& caption, const std::string& text) {
    ShowBox(owner, QMessageBox::Critical, TBoxPlace::OverOwner, caption, text);
}
