// Where a window's layout data puts its components in the window, for the programs that find
// them on a real screen (the X11 burst, the desktop benchmark) and the benchmark floors that copy
// their places: read from the layout, never written out again beside it.
#pragma once

#include <string>

#include "platform/FormDesc.h"

struct TPlace {
    int Left = 0, Top = 0, Width = 0, Height = 0;  // in the window's client area, 96-dpi pixels
    int CentreX() const { return Left + Width / 2; }
    int CentreY() const { return Top + Height / 2; }
};

// The component's place in its window: its place within each parent, added up. A name the layout
// does not have, or a parent it does not have, throws.
TPlace PlaceInWindow(const TFormDesc& layout, const std::string& name);
