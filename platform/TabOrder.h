// The order of a window's controls, the same on every platform: the order in which focus moves and
// the order in which a backend creates the native controls.
#pragma once

#include <vector>

#include "Control.h"

// A parent's direct controls that take focus, by tab order.
std::vector<TControl*> TabStops(const TWinControl& parent);

// The controls that take focus, in the order Tab visits them: each parent's controls by tab
// order, the controls inside a group box where the group box stands.
std::vector<TControl*> TabSequence(const TWinControl& root);

// A parent's direct controls in the order to create them natively: by tab order, with each label
// just before the control it names, and the remaining labels last.
std::vector<TControl*> NativeOrder(const TWinControl& parent);
