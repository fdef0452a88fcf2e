// The web peers. Each shows one component as an element of the page: it mirrors the component's
// state onto the element and reports what the user did to the component, through the entry
// points the page's listeners call. Nothing thrown ever reaches the page: a report goes to an
// entry point of the component, which runs inside the error boundary, and an entry point that
// runs peer code of its own runs it inside Guarded().
//
// The element of one component: the peer holds the component and its element and gives the
// element the component's font, its text drawn in the font's colour. What else the element shows
// and what it reports is for the subclass.
#pragma once

#include "WebPage.h"
#include "platform/Control.h"

class TWebControlPeer : public TControlPeer {
public:
    // element: made by the subclass inside the parent's element.
    TWebControlPeer(TControl& control, TElement element);
    TWebControlPeer(const TWebControlPeer&) = delete;
    TWebControlPeer& operator=(const TWebControlPeer&) = delete;

    TElement Element() const { return FElement; }
    TControl& Control() const { return FControl; }
    // The element that takes focus and carries the control's name; the element itself unless
    // the subclass wraps its input.
    virtual TElement FocusElement() const { return FElement; }

    void FontChanged() override;

private:
    TControl& FControl;
    TElement FElement;
};
