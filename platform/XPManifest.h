// Asks for the system's visual styles for every control. It has no state: the program file's
// manifest carries the request; the component only stands for it in the window's layout.
#pragma once

#include "Classes.h"

class TXPManifest : public TComponent {
public:
    using TComponent::TComponent;
};
