#include "WebErrorBox.h"

#include "WebDialog.h"

void ShowWebErrorBox(const std::string& caption, const std::string& text) {
    RunWebBox(TWebBoxIcon::Stop, caption, text);
}
