#include "Form.h"

#include <utility>

#include "ComponentClasses.h"

namespace {

// The properties a layout gives one kind of component beyond those every control has.
void Configure(TComponent&, const TComponentDesc&) {}
void Configure(TEdit& e, const TComponentDesc& d) {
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

std::unique_ptr<TComponent> Make(const TComponentDesc& d) {
    return WithComponentClass<std::unique_ptr<TComponent>>(d.Kind, [&]<class T>(std::type_identity<T>) {
        auto component = std::make_unique<T>(d.Name);
        Configure(*component, d);
        return std::unique_ptr<TComponent>(std::move(component));
    });
}

}  // namespace

TForm::TForm(TFormDesc layout) : TWinControl(layout.Name), FDesc(std::move(layout)) {
    const TFormDesc& desc = FDesc;
    SetCaption(desc.Caption);
    SetBounds(desc.Left, desc.Top, desc.ClientWidth, desc.ClientHeight);
    Font().Assign(desc.Font);
    for (const TComponentDesc& d : desc.Components) {
        if (FindComponent(d.Name) || d.Name == Name()) throw std::logic_error("duplicate component " + d.Name);
        std::unique_ptr<TComponent> component = Make(d);
        if (auto* control = dynamic_cast<TControl*>(component.get())) {
            auto* parent = d.Parent == Name() ? this : dynamic_cast<TWinControl*>(FindComponent(d.Parent));
            if (!parent) throw std::logic_error("component " + d.Name + " has no parent " + d.Parent);
            control->SetParent(parent);
            control->SetBounds(d.Left, d.Top, d.Width, d.Height);
            control->SetTabOrder(d.TabOrder);
            control->SetCaption(d.Caption);
            control->SetAccessibleName(d.AccessibleName);
            control->Font().Assign(d.ParentFont ? desc.Font : d.Font);
        }
        FComponents.push_back(std::move(component));
    }
    // Labels may name controls created after them.
    for (const TComponentDesc& d : desc.Components)
        if (!d.FocusControl.empty()) Component<TLabel>(d.Name)->SetFocusControl(Component<TControl>(d.FocusControl));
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

TNotifyEvent TForm::RequireNotify(const std::string& name) {
    TNotifyEvent handler = NotifyHandler(name);
    if (!handler) throw std::logic_error("form " + Name() + " has no handler " + name);
    return handler;
}

void TForm::ConnectEvents() {
    for (const TComponentDesc& d : FDesc.Components) {
        if (!d.OnChange.empty()) {
            if (auto* e = dynamic_cast<TEdit*>(FindComponent(d.Name))) e->OnChange = RequireNotify(d.OnChange);
            else Component<TComboBox>(d.Name)->OnChange = RequireNotify(d.OnChange);
        }
        if (!d.OnKeyPress.empty()) {
            TKeyPressEvent handler = KeyPressHandler(d.OnKeyPress);
            if (!handler) throw std::logic_error("form " + Name() + " has no handler " + d.OnKeyPress);
            Component<TEdit>(d.Name)->OnKeyPress = std::move(handler);
        }
        if (!d.OnClick.empty()) Component<TCheckBox>(d.Name)->OnClick = RequireNotify(d.OnClick);
    }
}
