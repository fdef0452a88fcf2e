// Floor: the calculator's window without the program: every control its layout lists (group
// boxes, labels, edit fields, lists, the check box) made directly as a Qt widget in its parent,
// at its place, with its text, entries, state and the calculator's fonts, the window in the
// calculator's frame and colour, the initial level focused. No component, no peer, nothing
// connected: typing edits the field and nothing else.
// Built with ORV_ECHO (qt-ControlsEchoWindow), the keystroke's floor: the same window whose
// initial level is echoed into the experience result at each edit, the least that shows a key's
// effect where the calculator shows it, among the same controls.
#include <map>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

#include "platform/qt/QtGraphics.h"
#include "ui/Unit1.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QWidget* Make(const TComponentDesc& d, QWidget* parent) {
    using K = TComponentKind;
    switch (d.Kind) {
        case K::Label: {
            auto* label = new QLabel(Q(d.Caption), parent);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
        case K::GroupBox: return new QGroupBox(Q(d.Caption), parent);
        case K::Edit: {
            auto* edit = new QLineEdit(Q(d.Text), parent);
            edit->setReadOnly(d.ReadOnly);
            edit->setCursorPosition(0);
            return edit;
        }
        case K::ComboBox: {
            auto* combo = new QComboBox(parent);
            for (const std::string& item : d.Items) combo->addItem(Q(item));
            combo->setCurrentIndex(d.ItemIndex);
            return combo;
        }
        case K::CheckBox: {
            auto* check = new QCheckBox(Q(d.Caption), parent);
            check->setChecked(d.Checked);
            return check;
        }
        case K::XPManifest: return nullptr;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const TFormDesc& layout = Form1Layout;
    QWidget window;
#ifdef ORV_ECHO
    window.setWindowTitle(QStringLiteral("Controls and echo window"));
#else
    window.setWindowTitle(QStringLiteral("Controls window"));
#endif
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
    window.setFixedSize(layout.ClientWidth, layout.ClientHeight);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, ToQColor(layout.Color));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    // The children take the window's font unless the layout gives them their own.
    window.setFont(ToQFont(layout.Font));
    std::map<std::string, QWidget*> made{{layout.Name, &window}};
    for (const TComponentDesc& d : layout.Components) {
        QWidget* widget = Make(d, made.at(d.Parent));
        if (!widget) continue;
        widget->setGeometry(d.Left, d.Top, d.Width, d.Height);
        if (!d.ParentFont) widget->setFont(ToQFont(d.Font));
        made[d.Name] = widget;
    }
#ifdef ORV_ECHO
    auto* input = static_cast<QLineEdit*>(made.at("Edit1"));
    QObject::connect(input, &QLineEdit::textEdited, static_cast<QLineEdit*>(made.at("Edit3")), &QLineEdit::setText);
#endif
    window.move(window.screen()->geometry().center() - window.rect().center());
    window.show();
    made.at("Edit1")->setFocus();
    return app.exec();
}
