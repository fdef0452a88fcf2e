/*
 * Turns a component's parent-relative place into one relative to the window, by looking up each
 * parent by name.
 */
#include "LayoutPlaces.h"

#include <stdexcept>

namespace {

const TComponentDesc& Find(const TFormDesc& layout, const std::string& name) {
    for (const TComponentDesc& c : layout.Components)
        if (c.Name == name) return c;
    throw std::logic_error("layout " + layout.Name + " has no component " + name);
}

}  // namespace

TPlace PlaceInWindow(const TFormDesc& layout, const std::string& name) {
    const TComponentDesc& component = Find(layout, name);
    TPlace place{component.Left, component.Top, component.Width, component.Height};
    // Stops at the parent named like the layout itself: Left 10 in a box at Left 100 gives 110.
    for (const TComponentDesc* c = &component; c->Parent != layout.Name;) {
        c = &Find(layout, c->Parent);
        place.Left += c->Left;
        place.Top += c->Top;
    }
    return place;
}
