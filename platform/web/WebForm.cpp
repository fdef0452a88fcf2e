/*
 * Builds the page elements for a form and its controls and keeps the window centred. The
 * constructor sets up the window, Build walks the controls and makes a peer for each, and only
 * then do the components learn of their peers. Show must follow to place the window and set the
 * focus; orv_web_form_place lets the page ask for placing again.
 */
#include "WebForm.h"

#include <stdexcept>

#include <emscripten/emscripten.h>

#include "WebCheckBox.h"
#include "WebComboBox.h"
#include "WebEdit.h"
#include "WebGraphics.h"
#include "WebGroupBox.h"
#include "WebLabel.h"
#include "platform/ErrorBoundary.h"
#include "platform/Labelling.h"
#include "platform/Placement.h"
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

}  // namespace

TWebFormPeer::TWebFormPeer(TForm& form) : FForm(form), FWindow(CreateElement("main", 0)) {
    SetAttribute(FWindow, "class", "orv-window");
    SetAttribute(FWindow, "id", form.Name());
    // Only the size is final here: Place sets the position later.
    orv_page_set_bounds(FWindow, 0, 0, form.ClientWidth(), form.ClientHeight());
    SetStyle(FWindow, "background-color", CssColor(form.Color()));
    ApplyFont(FWindow, form.Font().Desc());
    CaptionChanged();
    Build(form, FWindow);
    // Done only after the whole tree is built: if Build throws, no component is left pointing at a
    // destroyed peer.
    for (const TChild& child : FChildren) child.Control->SetPeer(child.Peer.get());
    orv_page_listen_resize(this);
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
    Place();
    const std::vector<TControl*> sequence = TabSequence(FForm);
    // A form without tab stops leaves the focus alone.
    if (!sequence.empty()) orv_page_focus(PeerOf(*sequence.front()).FocusElement());
}

void TWebFormPeer::Place() {
    // Measured with the window in the corner: where it stood may have made the page scroll, and
    // the scroll bars would take their room from the viewport only until it is moved.
    orv_page_set_bounds(FWindow, 0, 0, -1, -1);
    const TViewport viewport = Viewport();
    const TScreenPoint corner =
        CentredOnScreen({0, 0, viewport.Width, viewport.Height}, FForm.ClientWidth(), FForm.ClientHeight());
    orv_page_set_bounds(FWindow, corner.X, corner.Y, -1, -1);
}

void TWebFormPeer::CaptionChanged() { orv_page_set_title(FForm.Caption().c_str()); }

extern "C" EMSCRIPTEN_KEEPALIVE void orv_web_form_place(TWebFormPeer* peer) {
    // Place runs here without a component's entry point around it, so it needs its own boundary.
    Guarded([&] { peer->Place(); });
}
