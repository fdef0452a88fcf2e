// Every kind of component a layout may hold and the class that implements it, in one table. The
// form makes its components from the kinds through it, and each backend makes its peers from the
// controls' classes through it: a backend that lacks the peer of a control class does not compile.
#pragma once

#include <memory>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

#include "CheckBox.h"
#include "ComboBox.h"
#include "Edit.h"
#include "FormDesc.h"
#include "GroupBox.h"
#include "Label.h"
#include "XPManifest.h"

template <TComponentKind K, class T>
struct TComponentClass {
    static constexpr TComponentKind Kind = K;
    using Class = T;
};

using TComponentClasses =
    std::tuple<TComponentClass<TComponentKind::Label, TLabel>, TComponentClass<TComponentKind::GroupBox, TGroupBox>,
               TComponentClass<TComponentKind::Edit, TEdit>, TComponentClass<TComponentKind::ComboBox, TComboBox>,
               TComponentClass<TComponentKind::CheckBox, TCheckBox>,
               TComponentClass<TComponentKind::XPManifest, TXPManifest>>;

namespace component_classes {

template <class R, class TVisit, class... TEntries>
R ForKind(TComponentKind kind, TVisit& visit, std::tuple<TEntries...>*) {
    R result{};
    const bool found =
        ((kind == TEntries::Kind ? (result = visit(std::type_identity<typename TEntries::Class>{}), true) : false) ||
         ...);
    if (!found) throw std::logic_error("unknown component kind");
    return result;
}

template <class R, class TMake, class... TEntries>
R ForControl(TControl& control, TMake& make, std::tuple<TEntries...>*) {
    R result{};
    auto one = [&]<class T>(std::type_identity<T>) {
        if constexpr (std::is_base_of_v<TControl, T>) {
            if (auto* c = dynamic_cast<T*>(&control)) {
                result = make(*c);
                return true;
            }
        }
        return false;
    };
    if (!(one(std::type_identity<typename TEntries::Class>{}) || ...))
        throw std::logic_error("no component class for control " + control.Name());
    return result;
}

}  // namespace component_classes

// visit(std::type_identity<C>{}) for the class C of kind.
template <class R, class TVisit>
R WithComponentClass(TComponentKind kind, TVisit&& visit) {
    return component_classes::ForKind<R>(kind, visit, static_cast<TComponentClasses*>(nullptr));
}

// make(c) with control as its own class: make receives a TEdit&, a TLabel&, ...
template <class R, class TMake>
R WithControlClass(TControl& control, TMake&& make) {
    return component_classes::ForControl<R>(control, make, static_cast<TComponentClasses*>(nullptr));
}

// A backend's peer for control: TPeerOf<C>::Type is its peer class for the control class C,
// constructed from the component and args.
template <template <class> class TPeerOf, class TBase, class... TArgs>
std::unique_ptr<TBase> MakePeerOf(TControl& control, TArgs&&... args) {
    return WithControlClass<std::unique_ptr<TBase>>(control, [&]<class C>(C& component) -> std::unique_ptr<TBase> {
        return std::make_unique<typename TPeerOf<C>::Type>(component, args...);
    });
}
