#include "WebMessageDialog.h"

#include "WebDialog.h"

void ShowWebMessageDialog(const std::string& caption, const std::string& text) {
    RunWebBox(TWebBoxIcon::None, caption, text);
}
