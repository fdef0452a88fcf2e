// A window built from its layout data. It owns its components for its whole life, sets every
// property at creation and connects the events last, so no handler runs while it is built.
// Subclasses name their handlers; the form looks every name up once, when it is created.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Control.h"
#include "FormDesc.h"

class TCheckBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
struct TFormHandlers;

// The backend's native window for a form, with the peers of all its controls.
class TFormPeer : public TControlPeer {};

// How a backend makes the peers of a form's controls: one Make per class of control, so that a
// backend that lacks the peer of a class does not compile. TForm::MakePeer calls the one of a
// control's class; the backend's factory keeps the peer it made.
class TPeerFactory {
public:
    virtual ~TPeerFactory() = default;
    virtual void Make(TLabel& label) = 0;
    virtual void Make(TGroupBox& group) = 0;
    virtual void Make(TEdit& edit) = 0;
    virtual void Make(TComboBox& combo) = 0;
    virtual void Make(TCheckBox& check) = 0;
};

class TForm : public TWinControl {
public:
    explicit TForm(TFormDesc layout);
    ~TForm() override;

    int ClientWidth() const { return Width(); }
    int ClientHeight() const { return Height(); }
    TColor Color() const { return FDesc.Color; }

    // Every component in creation order.
    const std::vector<std::unique_ptr<TComponent>>& Components() const { return FComponents; }
    TComponent* FindComponent(const std::string& name) const;

    // The component of that name and kind; a wrong name or kind fails here, at creation.
    template <class T>
    T* Component(const std::string& name) const {
        auto* c = dynamic_cast<T*>(FindComponent(name));
        if (!c) throw std::logic_error("form " + Name() + " has no component " + name + " of the expected kind");
        return c;
    }

    // Called once by the application: the native window first, then the events.
    void AttachPeer(std::unique_ptr<TFormPeer> peer);
    void ConnectEvents();

    // For the backend building the native window: calls the Make of factory for the class of
    // control, one of the form's controls.
    void MakePeer(TControl& control, TPeerFactory& factory) const;

protected:
    // The handler of that name, or an empty function when the form has none.
    virtual TNotifyEvent NotifyHandler(const std::string& name);
    virtual TKeyPressEvent KeyPressHandler(const std::string& name);

private:
    friend struct TFormHandlers;

    // Makes the component d describes as the class of its kind.
    void Add(const TComponentDesc& d);
    template <class T>
    void AddAs(const TComponentDesc& d);

    const TFormDesc FDesc;  // by value: the form never refers to the layout it was built from
    std::vector<std::unique_ptr<TComponent>> FComponents;
    // What needs a component's class once it is made, kept with it in FComponents' order: the
    // making of its peer (none for a component that is no control), the connection of its events.
    struct TByClass {
        std::function<void(TPeerFactory&)> MakePeer;
        std::function<void(const TFormHandlers&)> Connect;
    };
    std::vector<TByClass> FByClass;
    std::unique_ptr<TFormPeer> FFormPeer;
};
