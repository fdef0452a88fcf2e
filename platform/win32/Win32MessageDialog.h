// The message dialog: our own small modal dialog rather than the system message box, whose button
// reads in the system's language. A text, one button "OK", no icon, captioned with the title,
// centred on the screen; the owner is disabled until it closes.
#pragma once

#include <windows.h>

#include <string>

void ShowWin32MessageDialog(HWND owner, const std::string& caption, const std::string& text);
