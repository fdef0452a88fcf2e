// The error box: the system message box with the stop icon and OK, owned by the program's window
// so that the window is disabled until it closes.
#pragma once

#include <windows.h>

#include <string>

void ShowWin32ErrorBox(HWND owner, const std::string& caption, const std::string& text);
