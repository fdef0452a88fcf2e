// The error box: our own modal dialog in the manner of the system message box (the stop icon, the
// text, one "OK"), owned by the program's window so that the window is disabled until it closes,
// centred over it and always wholly inside its monitor's work area. Unlike the system's, it never
// grows past two thirds of the work area: of a text too long for that it shows the lines that fit,
// its text control still holding the whole text.
#pragma once

#include <windows.h>

#include <string>

void ShowWin32ErrorBox(HWND owner, const std::string& caption, const std::string& text);
