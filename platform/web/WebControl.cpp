/*
 * Holds a component beside its page element and applies the component's font.
 */
#include "WebControl.h"

#include "WebGraphics.h"

TWebControlPeer::TWebControlPeer(TControl& control, TElement element) : FControl(control), FElement(element) {}

void TWebControlPeer::FontChanged() { ApplyFont(FElement, FControl.Font().Desc()); }
