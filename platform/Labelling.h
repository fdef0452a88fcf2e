// How controls are named and what covers a caption, the same on every platform: the label that
// names a control, the name assistive technology announces, and the controls a label lies beneath.
#pragma once

#include <string>
#include <vector>

#include "Control.h"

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
