// Close requests from the window manager that reach a window while a modal box is open. Qt drops
// them (the window is blocked); a Windows window still gets its close message then, and the
// program ends with the box. This filter hands such a request to the window as if it were not
// blocked, so closing the main window ends the program whatever box is open. Every other event
// passes it untouched.
#pragma once

// Installs the filter on X11; elsewhere does nothing.
void InstallCloseWhileModal();
