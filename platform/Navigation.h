// What a backend needs to order and name controls the same way on every platform: the order in
// which focus moves, the native stacking order, and the name assistive technology announces.
#pragma once

#include <string>
#include <vector>

#include "Control.h"

// The controls that take focus, in the order Tab visits them: each parent's controls by tab
// order, the controls inside a group box where the group box stands.
std::vector<TControl*> TabSequence(const TWinControl& root);

// A parent's direct controls in the order to create them natively: by tab order, with each label
// just before the control it names, and the remaining labels last.
std::vector<TControl*> NativeOrder(const TWinControl& parent);

class TLabel;

// The label that names control (its FocusControl), if any.
const TLabel* LabelOf(const TControl& control);

// The controls of a label's parent that overlap the label. A caption lies beneath every control,
// which covers the part of the caption that runs under it: what a backend must not draw the
// caption over, whatever order its native windows stand in.
std::vector<TControl*> ControlsOver(const TControl& label);

// The name announced for a control: its own accessible name, else the caption of the label that
// names it, else the caption of a group box it is the only focusable control of, else its own
// caption; without a trailing colon.
std::string AccessibleNameOf(const TControl& control);
