// What the program's two boxes (the message dialog, the error box) have in common: a modal
// dialog element over the page, captioned, the text and one button "OK", centred in the viewport
// by the program's placement rule. The page is inert while it is open, and the handler that asked
// for it waits until it is closed (by its button, Enter or Escape). Each box says how it looks.
#pragma once

#include <functional>
#include <string>

#include "WebPage.h"

enum class TWebBoxIcon { None, Stop };

// Opens the box; layOut, given the open box, may place its parts and returns the box's size with
// its frame (as opened, when there is no layOut). Centres it, waits until it is closed, removes it.
void RunWebBox(TWebBoxIcon icon, const std::string& caption, const std::string& text,
               const std::function<TViewport(TElement box, TViewport opened)>& layOut = {});
