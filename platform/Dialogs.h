// The message dialog, as the handlers call it.
#pragma once

#include <string>

// Shows text modally with one "OK" button, captioned with the application's title.
void ShowMessage(const std::string& text);
