// The error box as a modal box: captioned, the text with the stop icon and an OK button, in the
// middle of the viewport. It never grows past two thirds of the viewport: the text wraps within
// that width, and of a text too long for its height the box shows the whole lines that fit.
#pragma once

#include <string>

void ShowWebErrorBox(const std::string& caption, const std::string& text);
