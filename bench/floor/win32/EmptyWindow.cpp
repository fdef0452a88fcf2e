// Floor: one empty fixed-size window and nothing else.
#include "FloorWindow.h"

int main() {
    HWND w = floorwin::CreateFloorWindow(L"Empty window", floorwin::DefaultProc);
    if (!w) return 1;
    ShowWindow(w, SW_SHOWNORMAL);
    return floorwin::RunLoop();
}
