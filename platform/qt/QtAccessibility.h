// What assistive technology is told beyond the widgets' own accessible interfaces: a form's
// window is a frame, not the filler a plain QWidget would be, and a list is announced by its name.
#pragma once

// Registers the interface factory; once per process.
void InstallAccessibility();
