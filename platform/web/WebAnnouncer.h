// The page's live region: a polite status that screen readers read out when its text changes,
// after what they are saying and wherever the focus is. It stands in the page outside the window,
// in the accessibility tree but seen by no one; it says what it is given and decides nothing.
#pragma once

#include <string>

#include "WebPage.h"
#include "platform/Graphics.h"

class TWebAnnouncer {
public:
    TWebAnnouncer();
    void Say(const std::string& text);
    // Its text in the window's font: the browser then shapes it with the faces it found for the
    // window as it drew it, instead of looking again for faces with CJK characters as it says.
    void UseFont(const TFontDesc& font);

private:
    TElement FRegion;
};
