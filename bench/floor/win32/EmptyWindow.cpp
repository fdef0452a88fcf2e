// Floor: one empty fixed-size window and nothing else.
#include "FloorWindow.h"

namespace {

LRESULT CALLBACK WindowProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(w, msg, wp, lp);
}

}  // namespace

int main() {
    HWND w = floorwin::CreateFloorWindow(L"Empty window", WindowProc);
    if (!w) return 1;
    ShowWindow(w, SW_SHOWNORMAL);
    return floorwin::RunLoop();
}
