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

// The backend's native window for a form, with the peers of all its controls.
class TFormPeer : public TControlPeer {};

class TForm : public TWinControl {
public:
    explicit TForm(TFormDesc layout);
    ~TForm() override;

    int ClientWidth() const { return Width(); }
    int ClientHeight() const { return Height(); }
    TBorderStyle BorderStyle() const { return FDesc.BorderStyle; }
    TPosition Position() const { return FDesc.Position; }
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

protected:
    // The handler of that name, or an empty function when the form has none.
    virtual TNotifyEvent NotifyHandler(const std::string& name);
    virtual TKeyPressEvent KeyPressHandler(const std::string& name);

private:
    TNotifyEvent RequireNotify(const std::string& name);

    const TFormDesc FDesc;  // by value: the form never refers to the layout it was built from
    std::vector<std::unique_ptr<TComponent>> FComponents;
    std::unique_ptr<TFormPeer> FFormPeer;
};
