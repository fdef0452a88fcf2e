/*
 * Passes caption and text to the shared web box.
 */
#include "WebMessageDialog.h"

#include "WebBox.h"

void ShowWebMessageDialog(const std::string& caption, const std::string& text) {
    RunWebBox(TWebBoxIcon::None, caption, text);
}
