// Where a window stands on the screen by the program's placement rule: it measures the work area
// of the monitor the window is on and hands it to the portable rule.
#pragma once

#include <windows.h>

// The work area of the monitor a window is on (the primary one for none).
RECT WorkAreaOf(HWND window);
// The top-left corner that centres a window of width x height (frame included) on that work area.
POINT CentredOnWorkArea(HWND window, int width, int height);
