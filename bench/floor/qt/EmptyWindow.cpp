// Floor: one empty fixed-size window and nothing else.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty window"));
    window.setFixedSize(530, 164);
    window.move(window.screen()->geometry().center() - window.rect().center());
    window.show();
    return app.exec();
}
