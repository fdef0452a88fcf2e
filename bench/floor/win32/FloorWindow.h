// The floor programs' window: what every Win32 program of this size needs and nothing more. A
// fixed-size top-level window of the calculator's client size (530 x 164 at 96 DPI, scaled to the
// screen's DPI), centred, with the calculator's frame styles. The empty and the echo floor state
// the size and their fields' places themselves: a floor that read the layout data would carry the
// C++ library with it (over 180 KiB). The desktop benchmark types into and watches the places the
// layout gives the calculator's fields, so an echo floor whose fields stand elsewhere stops it.
#pragma once

// The floors use Windows 10's DPI calls by name: they are measured on a system that has them.
#undef WINVER
#undef _WIN32_WINNT
#define WINVER 0x0A00
#define _WIN32_WINNT 0x0A00
#include <windows.h>

namespace floorwin {

constexpr int ClientWidth = 530, ClientHeight = 164;

inline int Scale(int v, UINT dpi) { return MulDiv(v, static_cast<int>(dpi), 96); }

inline HWND CreateFloorWindow(const wchar_t* caption, WNDPROC proc, int clientWidth = ClientWidth,
                              int clientHeight = ClientHeight) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"FloorWindow";
    RegisterClassExW(&wc);
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    const DWORD ex = WS_EX_CONTROLPARENT | WS_EX_APPWINDOW | WS_EX_DLGMODALFRAME;
    HWND w = CreateWindowExW(ex, wc.lpszClassName, caption, style, CW_USEDEFAULT, CW_USEDEFAULT, 100, 100, nullptr,
                             nullptr, wc.hInstance, nullptr);
    if (!w) return nullptr;
    const UINT dpi = GetDpiForWindow(w);
    RECT r{0, 0, Scale(clientWidth, dpi), Scale(clientHeight, dpi)};
    AdjustWindowRectExForDpi(&r, style, FALSE, ex, dpi);
    const int width = r.right - r.left, height = r.bottom - r.top;
    SetWindowPos(w, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2,
                 width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    return w;
}

// A floor window's procedure for every message the floor makes nothing of: the program ends with
// its window.
inline LRESULT CALLBACK DefaultProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(w, msg, wp, lp);
}

inline int RunLoop() {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

}  // namespace floorwin
