/*
 * Builds a window's components from a layout, then makes their peers and connects their events in
 * separate later steps. The constructor creates the components in layout order and stores beside
 * each one closures that still know its class, which the list of base pointers no longer tells.
 * MakePeer and ConnectEvents look up and run these closures. Events stay empty until
 * ConnectEvents, so values set during building run no handler. A layout with a duplicate name or
 * an unknown parent throws std::logic_error.
 */
#include "Form.h"

#include <type_traits>
#include <utility>

#include "CheckBox.h"
#include "ComboBox.h"
#include "Edit.h"
#include "GroupBox.h"
#include "Label.h"
#include "XPManifest.h"

// Connects one component's events to the form's handlers of the names its layout gives: a name
// the form has no handler of fails. Counts the events it connected.
struct TFormHandlers {
    TForm& Form;
    mutable int Connected = 0;

    void Connect(TNotifyEvent& event, const std::string& name) const {
        if (!name.empty()) event = Required(Form.NotifyHandler(name), name);
    }
    void Connect(TKeyPressEvent& event, const std::string& name) const {
        if (!name.empty()) event = Required(Form.KeyPressHandler(name), name);
    }

    template <class TEvent>
    TEvent Required(TEvent handler, const std::string& name) const {
        // The lookups return an empty function for an unknown name; storing it would leave the
        // event silently without effect.
        if (!handler) throw std::logic_error("form " + Form.Name() + " has no handler " + name);
        ++Connected;
        return handler;
    }
};

namespace {

// The properties a layout gives one class of component beyond those every control has.
void Configure(TComponent&, const TComponentDesc&) {}
void Configure(TEdit& e, const TComponentDesc& d) {
    // The text goes in before the read-only flag: TEdit::Store calls NoteResultChange on a
    // read-only edit, so the reverse order would report the initial text as a changed result.
    e.SetText(d.Text);
    e.SetReadOnly(d.ReadOnly);
    e.SetColor(d.Color);
}
void Configure(TComboBox& c, const TComponentDesc& d) {
    c.SetItems(d.Items);
    c.SetItemHeight(d.ItemHeight);
    c.SetItemIndex(d.ItemIndex);
}
void Configure(TCheckBox& c, const TComponentDesc& d) { c.SetChecked(d.Checked); }

// The events of one class of component, each connected to the handler the layout names for it.
void Connect(TComponent&, const TComponentDesc&, const TFormHandlers&) {}
void Connect(TEdit& e, const TComponentDesc& d, const TFormHandlers& h) {
    h.Connect(e.OnChange, d.OnChange);
    h.Connect(e.OnKeyPress, d.OnKeyPress);
}
void Connect(TComboBox& c, const TComponentDesc& d, const TFormHandlers& h) { h.Connect(c.OnChange, d.OnChange); }
void Connect(TCheckBox& c, const TComponentDesc& d, const TFormHandlers& h) { h.Connect(c.OnClick, d.OnClick); }

}  // namespace

TForm::TForm(TFormDesc layout) : TWinControl(layout.Name), FDesc(std::move(layout)) {
    // The base copied layout.Name before FDesc took the layout by move, so from here on only FDesc
    // may be read.
    const TFormDesc& desc = FDesc;
    SetCaption(desc.Caption);
    SetBounds(0, 0, desc.ClientWidth, desc.ClientHeight);
    Font().Assign(desc.Font);
    for (const TComponentDesc& d : desc.Components) {
        if (FindComponent(d.Name) || d.Name == Name()) throw std::logic_error("duplicate component " + d.Name);
        Add(d);
    }
    // Labels may name controls created after them.
    for (const TComponentDesc& d : desc.Components)
        if (!d.FocusControl.empty()) Component<TLabel>(d.Name)->SetFocusControl(Component<TControl>(d.FocusControl));
}

void TForm::Add(const TComponentDesc& d) {
    switch (d.Kind) {
        case TComponentKind::Label: return AddAs<TLabel>(d);
        case TComponentKind::GroupBox: return AddAs<TGroupBox>(d);
        case TComponentKind::Edit: return AddAs<TEdit>(d);
        case TComponentKind::ComboBox: return AddAs<TComboBox>(d);
        case TComponentKind::CheckBox: return AddAs<TCheckBox>(d);
        case TComponentKind::XPManifest: return AddAs<TXPManifest>(d);
    }
    throw std::logic_error("component " + d.Name + " is of no known kind");
}

template <class T>
void TForm::AddAs(const TComponentDesc& d) {
    auto component = std::make_unique<T>(d.Name);
    T& c = *component;
    Configure(c, d);
    // Both references outlive this call: c is on the heap and stays put when its pointer moves
    // into FComponents, and d lies in the const FDesc.
    TByClass byClass{{}, [&c, &d](const TFormHandlers& handlers) { Connect(c, d, handlers); }};
    if constexpr (std::is_base_of_v<TControl, T>) {
        // A parent must come earlier in the layout than its children. A name not found and a
        // component that is no TWinControl, such as a label, both give null.
        auto* parent = d.Parent == Name() ? this : dynamic_cast<TWinControl*>(FindComponent(d.Parent));
        if (!parent) throw std::logic_error("component " + d.Name + " has no parent " + d.Parent);
        c.SetParent(parent);
        c.SetBounds(d.Left, d.Top, d.Width, d.Height);
        c.SetTabOrder(d.TabOrder);
        c.SetCaption(d.Caption);
        c.SetAccessibleName(d.AccessibleName);
        c.Font().Assign(d.ParentFont ? FDesc.Font : d.Font);
        byClass.MakePeer = [&c](TPeerFactory& factory) { factory.Make(c); };
    }
    // Both lists grow together, so index i means the same component in them and in
    // FDesc.Components.
    FComponents.push_back(std::move(component));
    FByClass.push_back(std::move(byClass));
}

TForm::~TForm() {
    // The native window goes first, while every control it mirrors still exists.
    FFormPeer.reset();
}

TComponent* TForm::FindComponent(const std::string& name) const {
    for (const auto& c : FComponents)
        if (c->Name() == name) return c.get();
    return nullptr;
}

void TForm::AttachPeer(std::unique_ptr<TFormPeer> peer) {
    FFormPeer = std::move(peer);
    SetPeer(FFormPeer.get());
}

TNotifyEvent TForm::NotifyHandler(const std::string&) { return {}; }
TKeyPressEvent TForm::KeyPressHandler(const std::string&) { return {}; }

// Must run after construction: called from the TForm constructor, the virtual lookups would reach
// TForm's own versions, which know no handler.
void TForm::ConnectEvents() {
    for (std::size_t i = 0; i < FByClass.size(); ++i) {
        const TFormHandlers handlers{*this};
        FByClass[i].Connect(handlers);
        // A handler named for an event the component's class does not have was not connected.
        const TComponentDesc& d = FDesc.Components[i];
        // Each non-empty name adds 1: a check box given both OnClick and OnChange connects 1 of 2
        // and throws.
        if (handlers.Connected != !d.OnChange.empty() + !d.OnKeyPress.empty() + !d.OnClick.empty())
            throw std::logic_error("component " + d.Name + " has no event for a handler its layout names");
    }
}

void TForm::MakePeer(TControl& control, TPeerFactory& factory) const {
    // Matches by address, not by name; the form itself is not in the list, so passing it throws.
    for (std::size_t i = 0; i < FComponents.size(); ++i)
        if (FComponents[i].get() == &control && FByClass[i].MakePeer) return FByClass[i].MakePeer(factory);
    throw std::logic_error("form " + Name() + " has no control " + control.Name());
}
