// The program's start, up to its window made but not yet shown: what the entry does before it
// runs the window, and what the page's build does to write the window's markup.
#pragma once

#include "platform/Application.h"
#include "ui/Unit1.h"

inline void StartProgram() {
    Application->Initialize();
    Application->SetTitle(ApplicationTitle);
    Application->CreateForm(Form1);
}
