// A framed, captioned container for other controls.
#pragma once

#include "Control.h"

class TGroupBox : public TWinControl {
public:
    using TWinControl::TWinControl;
};
