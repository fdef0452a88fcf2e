#include "Win32MessageLoop.h"

namespace {

// Esc and Enter would become IDCANCEL and IDOK in the dialog manager; the window has no such
// buttons, and an edit field's character filter is to see them like any other character.
bool IsEscOrEnter(const MSG& m) {
    switch (m.message) {
        case WM_KEYDOWN:
        case WM_KEYUP: return m.wParam == VK_ESCAPE || m.wParam == VK_RETURN;
        case WM_CHAR: return m.wParam == 27 || m.wParam == 13;
        default: return false;
    }
}

}  // namespace

void RunMessageLoop(HWND window) {
    MSG m{};
    // The loop also ends with the window. Its end posts the quit message, but a modal loop of the
    // system's that runs at that moment (the caption dragged, a menu open) may take that message
    // and end: this loop would then wait for one for ever, the program running on with no window.
    while (IsWindow(window) && GetMessageW(&m, nullptr, 0, 0) > 0) {
        if (IsWindow(window) && !IsEscOrEnter(m) && IsDialogMessageW(window, &m)) continue;
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
}
