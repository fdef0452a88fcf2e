// The error box as a modal box: captioned, the text with the stop icon and an OK button, in the
// middle of the viewport, laid out by the error box's rule (ErrorBoxLayout): never larger than two
// thirds of the viewport, and of a text too long for it the whole lines that fit.
#pragma once

#include <string>

void ShowWebErrorBox(const std::string& caption, const std::string& text);
