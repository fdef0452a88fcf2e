// The roots of the component library: objects, named components, and the event types.
#pragma once

#include <functional>
#include <string>

class TObject {
public:
    virtual ~TObject() = default;
};

// A typed character. Backends deliver one code point at a time; 0 means "discarded".
using TChar = char32_t;

// Every event passes the component that raised it first.
using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyPressEvent = std::function<void(TObject* Sender, TChar& Key)>;

// A component with a name, owned by its form for the form's whole life.
class TComponent : public TObject {
public:
    explicit TComponent(std::string name) : FName(std::move(name)) {}
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;
    const std::string& Name() const { return FName; }

private:
    std::string FName;
};
