#include "WebBox.h"

#include <emscripten/emscripten.h>

#include "WebPage.h"
#include "platform/Placement.h"

// The handler that opens a box goes on only once the box is closed, as with the desktop's modal
// loops, but a page cannot run a nested event loop: the browser delivers the click on "OK" only
// after the call into the program has returned. So the program is built with Asyncify: here its
// stack is saved and the call returns to the browser; the closing of the box resumes it where it
// stopped, inside the handler, and the handler continues (a thrown error is still caught by the
// error boundary it runs in). No user event reaches the program meanwhile: the page is inert.
EM_ASYNC_JS(void, orv_page_wait_box, (TElement box), { await OrvPage.closed(box); });

void RunWebBox(TWebBoxIcon icon, const std::string& caption, const std::string& text,
               const std::function<TViewport(TElement box, TViewport opened)>& layOut) {
    int size[2] = {0, 0};
    const TElement box = orv_page_open_box(icon == TWebBoxIcon::Stop ? 1 : 0, caption.c_str(), text.c_str(), size);
    TViewport shown{size[0], size[1]};
    if (layOut) shown = layOut(box, shown);
    const TViewport viewport = Viewport();
    const TScreenPoint corner = CentredOnScreen({0, 0, viewport.Width, viewport.Height}, shown.Width, shown.Height);
    orv_page_place_box(box, corner.X, corner.Y);
    orv_page_wait_box(box);
    orv_page_remove_box(box);
}
