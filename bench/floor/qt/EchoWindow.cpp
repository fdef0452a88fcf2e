// Floor: one edit field whose every change is echoed into a second, read-only field, placed where
// the calculator has its initial level and its experience result.
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Echo window"));
    window.setFixedSize(530, 164);
    QLineEdit input(QStringLiteral("0"), &window), echo(QStringLiteral("0"), &window);
    input.setGeometry(224, 32, 57, 24);
    echo.setGeometry(48, 112, 121, 24);
    echo.setReadOnly(true);
    QObject::connect(&input, &QLineEdit::textEdited, &echo, &QLineEdit::setText);
    window.move(window.screen()->geometry().center() - window.rect().center());
    window.show();
    input.setFocus();
    return app.exec();
}
