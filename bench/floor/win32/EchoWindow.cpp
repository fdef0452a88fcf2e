// Floor: one edit field whose every change is echoed into a second, read-only field, placed where
// the calculator has its initial level and its experience result.
#include "FloorWindow.h"

namespace {

constexpr int InputId = 100;
HWND Input = nullptr, Echo = nullptr;

HWND CreateEdit(HWND parent, int id, int x, int y, int cx, int cy, DWORD style) {
    const UINT dpi = GetDpiForWindow(parent);
    using floorwin::Scale;
    return CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"0", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | style,
                           Scale(x, dpi), Scale(y, dpi), Scale(cx, dpi), Scale(cy, dpi), parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

LRESULT CALLBACK WindowProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_COMMAND && LOWORD(wp) == InputId && HIWORD(wp) == EN_CHANGE) {
        wchar_t text[256];
        GetWindowTextW(Input, text, 256);
        SetWindowTextW(Echo, text);
        return 0;
    }
    return floorwin::DefaultProc(w, msg, wp, lp);
}

}  // namespace

int main() {
    HWND w = floorwin::CreateFloorWindow(L"Echo window", WindowProc);
    if (!w) return 1;
    Input = CreateEdit(w, InputId, 224, 32, 57, 24, 0);
    Echo = CreateEdit(w, InputId + 1, 48, 112, 121, 24, ES_READONLY);
    ShowWindow(w, SW_SHOWNORMAL);
    SetFocus(Input);
    return floorwin::RunLoop();
}
