#include "QtForm.h"

#include <QEvent>
#include <QLabel>

#include "QtCheckBox.h"
#include "QtComboBox.h"
#include "QtEdit.h"
#include "QtGraphics.h"
#include "QtGroupBox.h"
#include "QtLabel.h"
#include "QtPlacement.h"
#include "platform/ErrorBoundary.h"
#include "platform/Labelling.h"
#include "platform/TabOrder.h"

namespace {

// The peer of each class of control, its widget made in one parent widget.
class TQtPeerFactory final : public TPeerFactory {
public:
    explicit TQtPeerFactory(QWidget* parent) : FParent(parent) {}
    std::unique_ptr<TQtControlPeer> Made;  // by the last Make

    void Make(TLabel& c) override { Made = std::make_unique<TQtLabelPeer>(c, FParent); }
    void Make(TGroupBox& c) override { Made = std::make_unique<TQtGroupBoxPeer>(c, FParent); }
    void Make(TEdit& c) override { Made = std::make_unique<TQtEditPeer>(c, FParent); }
    void Make(TComboBox& c) override { Made = std::make_unique<TQtComboBoxPeer>(c, FParent); }
    void Make(TCheckBox& c) override { Made = std::make_unique<TQtCheckBoxPeer>(c, FParent); }

private:
    QWidget* FParent;
};

}  // namespace

bool TQtWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ApplicationPaletteChange && OnPaletteChange) Guarded(OnPaletteChange);
    return handled;
}

TQtFormPeer::TQtFormPeer(TForm& form) : FForm(form), FWindow(std::make_unique<TQtWindow>()) {
    TQtWindow& w = *FWindow;
    w.setObjectName(QString::fromStdString(form.Name()));
    // A dialog frame: a title and a close button, nothing to minimise or maximise.
    w.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                     Qt::WindowCloseButtonHint);
    w.setFixedSize(form.ClientWidth(), form.ClientHeight());
    ApplyWindowColor();
    w.setAutoFillBackground(true);
    w.setFont(ToQFont(form.Font().Desc()));
    CaptionChanged();

    Build(form, &w);
    // Buddies and the tab chain once every widget exists: a label may name a later control.
    for (const TChild& child : FChildren)
        if (auto* label = dynamic_cast<TLabel*>(child.Control); label && label->FocusControl())
            static_cast<QLabel*>(child.Widget)->setBuddy(WidgetOf(*label->FocusControl()));
    const std::vector<TControl*> sequence = TabSequence(form);
    for (std::size_t i = 1; i < sequence.size(); ++i)
        QWidget::setTabOrder(WidgetOf(*sequence[i - 1]), WidgetOf(*sequence[i]));
    for (const TChild& child : FChildren) child.Control->SetPeer(child.Peer.get());
    // The colours set from the palette are the palette's of today: a new one brings them again.
    w.OnPaletteChange = [this] {
        ApplyWindowColor();
        for (const TChild& child : FChildren) {
            child.Peer->ColorChanged();
            child.Peer->FontChanged();
        }
    };
}

void TQtFormPeer::ApplyWindowColor() {
    QPalette palette = FWindow->palette();
    palette.setColor(QPalette::Window, ToQColor(FForm.Color()));
    FWindow->setPalette(palette);
}

TQtFormPeer::~TQtFormPeer() {
    for (const TChild& child : FChildren) child.Control->SetPeer(nullptr);
    FChildren.clear();
}

void TQtFormPeer::Build(TWinControl& parent, QWidget* native) {
    TQtPeerFactory factory(native);
    for (TControl* control : NativeOrder(parent)) {
        FForm.MakePeer(*control, factory);
        std::unique_ptr<TQtControlPeer> peer = std::move(factory.Made);
        QWidget* widget = peer->Widget();
        widget->setObjectName(QString::fromStdString(control->Name()));
        widget->setGeometry(control->Left(), control->Top(), control->Width(), control->Height());
        if (control->TabStop()) widget->setAccessibleName(QString::fromStdString(AccessibleNameOf(*control)));
        // A list is announced by its chosen entry, and a label reaches the reader through the label
        // relation (the buddy below); a list no label names keeps its name as its description.
        if (control->TabStop() && dynamic_cast<TComboBox*>(control) && !LabelOf(*control))
            widget->setAccessibleDescription(QString::fromStdString(AccessibleNameOf(*control)));
        FChildren.push_back({control, widget, std::move(peer)});
        if (auto* group = dynamic_cast<TGroupBox*>(control)) Build(*group, widget);
    }
}

QWidget* TQtFormPeer::WidgetOf(const TControl& control) const {
    for (const TChild& child : FChildren)
        if (child.Control == &control) return child.Widget;
    throw std::logic_error("no native widget for component " + control.Name());
}

void TQtFormPeer::Show() {
    QWidget& w = *FWindow;
    CentreOnScreen(w);
    const std::vector<TControl*> sequence = TabSequence(FForm);
    if (!sequence.empty()) WidgetOf(*sequence.front())->setFocus();
    w.show();
    // Centred by the program itself, frame included, so also where no window manager places
    // windows; the frame is known only once the window is shown.
    CentreOnScreen(w);
}

void TQtFormPeer::CaptionChanged() { FWindow->setWindowTitle(QString::fromStdString(FForm.Caption())); }
