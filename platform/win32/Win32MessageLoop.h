// The message loop of the program's window: it ends when the window is destroyed.
#pragma once

#include <windows.h>

// Dispatches messages until WM_QUIT. The dialog manager moves focus for Tab, Shift+Tab and the
// arrow keys in window; Esc and Enter go to the focused control as typed characters, as any key.
void RunMessageLoop(HWND window);
