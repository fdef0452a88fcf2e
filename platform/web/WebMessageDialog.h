// The message dialog as a modal box: captioned, the text, one button "OK", no icon; in the middle
// of the viewport.
#pragma once

#include <string>

void ShowWebMessageDialog(const std::string& caption, const std::string& text);
