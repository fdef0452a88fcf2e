/*
 * Derives both orders from TabStops, which sorts one parent's focusable children. TabSequence
 * descends into group boxes, while NativeOrder stays with direct children and adds those that take
 * no focus.
 */
#include "TabOrder.h"

#include <algorithm>

#include "GroupBox.h"
#include "Label.h"

std::vector<TControl*> TabStops(const TWinControl& parent) {
    std::vector<TControl*> stops;
    for (TControl* c : parent.Controls())
        if (c->TabStop()) stops.push_back(c);
    // The stable sort keeps controls with equal tab orders in the parent's own order.
    std::stable_sort(stops.begin(), stops.end(), [](auto* a, auto* b) { return a->TabOrder() < b->TabOrder(); });
    return stops;
}

std::vector<TControl*> TabSequence(const TWinControl& root) {
    std::vector<TControl*> sequence;
    for (TControl* c : TabStops(root)) {
        // The group box itself is not listed; its inner stops take its place, and an empty one
        // adds nothing.
        if (auto* group = dynamic_cast<TGroupBox*>(c)) {
            auto inner = TabSequence(*group);
            sequence.insert(sequence.end(), inner.begin(), inner.end());
        } else {
            sequence.push_back(c);
        }
    }
    return sequence;
}

std::vector<TControl*> NativeOrder(const TWinControl& parent) {
    std::vector<TControl*> order;
    for (TControl* c : TabStops(parent)) {
        for (TControl* other : parent.Controls())
            if (auto* label = dynamic_cast<TLabel*>(other); label && label->FocusControl() == c) order.push_back(label);
        order.push_back(c);
    }
    // Picks up what the first loop did not place, without listing any control twice.
    for (TControl* c : parent.Controls())
        if (std::find(order.begin(), order.end(), c) == order.end()) order.push_back(c);
    return order;
}
