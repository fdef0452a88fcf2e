// What assistive technology is told beyond the widgets' own accessible interfaces: a form's
// window is a frame, not the filler a plain QWidget would be; the error box is an alert, as a
// message box is; the announcer is a notification. Everything else keeps Qt's own interfaces,
// which follow the desktop's conventions (a list is named by its chosen entry, its label reaches
// the reader through the label relation, its entries are its children).
#pragma once

// Registers the interface factory; once per process.
void InstallAccessibility();
