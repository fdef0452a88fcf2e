#include "WebForm.h"

#include <stdexcept>
#include <string>

#include "WebCheckBox.h"
#include "WebComboBox.h"
#include "WebEdit.h"
#include "WebGraphics.h"
#include "WebGroupBox.h"
#include "WebLabel.h"
#include "platform/Labelling.h"
#include "platform/TabOrder.h"

namespace {

// The peer of each class of control, its element made in one parent element.
class TWebPeerFactory final : public TPeerFactory {
public:
    explicit TWebPeerFactory(TElement parent) : FParent(parent) {}
    std::unique_ptr<TWebControlPeer> Made;  // by the last Make

    void Make(TLabel& c) override { Made = std::make_unique<TWebLabelPeer>(c, FParent); }
    void Make(TGroupBox& c) override { Made = std::make_unique<TWebGroupBoxPeer>(c, FParent); }
    void Make(TEdit& c) override { Made = std::make_unique<TWebEditPeer>(c, FParent); }
    void Make(TComboBox& c) override { Made = std::make_unique<TWebComboBoxPeer>(c, FParent); }
    void Make(TCheckBox& c) override { Made = std::make_unique<TWebCheckBoxPeer>(c, FParent); }

private:
    TElement FParent;
};

// The corner of a window of this length in the middle of the viewport's, as CentredOnScreen gives
// it (Placement.h: an odd pixel left over goes right and below, a window larger than the viewport
// starts at its edge), in CSS: the window's containing block is the viewport less its scroll bars.
std::string CentredCss(int length) {
    return "max(0px, round(down, (100% - " + std::to_string(length) + "px) / 2, 1px))";
}

}  // namespace

TWebFormPeer::TWebFormPeer(TForm& form) : FForm(form), FWindow(CreateElement("main", 0)) {
    SetAttribute(FWindow, "class", "orv-window");
    SetAttribute(FWindow, "id", form.Name());
    SetAttribute(FWindow, "inert", "");
    SetStyle(FWindow, "left", CentredCss(form.ClientWidth()));
    SetStyle(FWindow, "top", CentredCss(form.ClientHeight()));
    SetStyle(FWindow, "width", std::to_string(form.ClientWidth()) + "px");
    SetStyle(FWindow, "height", std::to_string(form.ClientHeight()) + "px");
    SetStyle(FWindow, "background-color", CssColor(form.Color()));
    ApplyFont(FWindow, form.Font().Desc());
    CaptionChanged();
    Build(form, FWindow);
    for (const TChild& child : FChildren) child.Control->SetPeer(child.Peer.get());
}

TWebFormPeer::~TWebFormPeer() {
    // The components were given raw pointers, so these are cleared before FChildren destroys the
    // peers.
    for (const TChild& child : FChildren) child.Control->SetPeer(nullptr);
}

void TWebFormPeer::Build(TWinControl& parent, TElement element) {
    TWebPeerFactory factory(element);
    for (TControl* control : NativeOrder(parent)) {
        FForm.MakePeer(*control, factory);
        // Taken out at once, since the next Make overwrites Made.
        std::unique_ptr<TWebControlPeer> peer = std::move(factory.Made);
        orv_page_set_bounds(peer->Element(), control->Left(), control->Top(), control->Width(), control->Height());
        SetAttribute(peer->FocusElement(), "id", control->Name());
        if (control->TabStop()) SetAttribute(peer->FocusElement(), "aria-label", AccessibleNameOf(*control));
        // Read before the move in the next line, which leaves peer null.
        const TElement inner = peer->Element();
        FChildren.push_back({control, std::move(peer)});
        // A group's controls go inside the group's element, so the recursion makes its own factory
        // with that element as parent. Groups may nest to any depth this way.
        if (auto* group = dynamic_cast<TGroupBox*>(control)) Build(*group, inner);
    }
}

const TWebControlPeer& TWebFormPeer::PeerOf(const TControl& control) const {
    for (const TChild& child : FChildren)
        if (child.Control == &control) return *child.Peer;
    // Reached only for a control that Build did not visit.
    throw std::logic_error("no element for component " + control.Name());
}

void TWebFormPeer::Show() {
    orv_page_remove_attribute(FWindow, "inert");
    const std::vector<TControl*> sequence = TabSequence(FForm);
    if (!sequence.empty()) orv_page_focus(PeerOf(*sequence.front()).FocusElement());
    orv_page_replay_early_input();
}

void TWebFormPeer::CaptionChanged() { orv_page_set_title(FForm.Caption().c_str()); }
