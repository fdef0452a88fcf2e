// The page's live region: a polite status that screen readers read out when its text changes,
// after what they are saying and wherever the focus is. It stands in the page outside the window,
// in the accessibility tree but seen by no one; it says what it is given and decides nothing.
#pragma once

#include <string>

#include "WebPage.h"

class TWebAnnouncer {
public:
    TWebAnnouncer();
    void Say(const std::string& text);

private:
    TElement FRegion;
};
