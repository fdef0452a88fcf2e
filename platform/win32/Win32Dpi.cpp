/*
 * Looks up the DPI functions of user32 and shcore at run time and keeps them in one shared table
 * of pointers, where null means "not available here". The table is filled by the first call that
 * needs it, and UseDpiServices overwrites it for all later calls. Each query tests the pointer it
 * wants before calling through it, and otherwise works from the system-wide DPI that SystemDpi
 * reads from the screen.
 */
#include "Win32Dpi.h"

#include <initializer_list>

#include "Win32Function.h"

namespace {

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
using GetSystemMetricsForDpiFn = int(WINAPI*)(int, UINT);
using SystemParametersInfoForDpiFn = BOOL(WINAPI*)(UINT, UINT, void*, UINT, UINT);
// shcore's GetDpiForMonitor with MDT_EFFECTIVE_DPI (0).
using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

struct TServices {
    GetDpiForWindowFn GetDpiForWindow = nullptr;
    AdjustWindowRectExForDpiFn AdjustWindowRectExForDpi = nullptr;
    GetSystemMetricsForDpiFn GetSystemMetricsForDpi = nullptr;
    SystemParametersInfoForDpiFn SystemParametersInfoForDpi = nullptr;
    GetDpiForMonitorFn GetDpiForMonitor = nullptr;
};

// Each level adds to the one before, so an early return leaves the newer pointers null. Asking for
// System on an older Windows is harmless: FindFunction gives null for what is not there.
TServices Resolve(TDpiServices services) {
    TServices s;
    if (services == TDpiServices::Windows7) return s;
    // shcore is not on Windows 7 and 8; only ever from the system folder.
    s.GetDpiForMonitor = FindFunction<GetDpiForMonitorFn>(
        LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32), "GetDpiForMonitor");
    if (services == TDpiServices::Windows81) return s;
    // user32 is already loaded, as this code calls it directly, so its handle is only looked up
    // and needs no release.
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    s.GetDpiForWindow = FindFunction<GetDpiForWindowFn>(user32, "GetDpiForWindow");
    s.AdjustWindowRectExForDpi = FindFunction<AdjustWindowRectExForDpiFn>(user32, "AdjustWindowRectExForDpi");
    s.GetSystemMetricsForDpi = FindFunction<GetSystemMetricsForDpiFn>(user32, "GetSystemMetricsForDpi");
    s.SystemParametersInfoForDpi = FindFunction<SystemParametersInfoForDpiFn>(user32, "SystemParametersInfoForDpi");
    return s;
}

TServices& Services() {
    static TServices s = Resolve(TDpiServices::System);
    return s;
}

// MulDiv rounds to the nearest and keeps the sign: with a system DPI of 96 and dpi 144, 17 becomes
// 26 and a font height of -12 becomes -18.
int ScaleFromSystem(int length, UINT dpi) {
    return MulDiv(length, static_cast<int>(dpi), static_cast<int>(SystemDpi()));
}

}  // namespace

void UseDpiServices(TDpiServices services) { Services() = Resolve(services); }

TDpiServices DpiServicesInUse() {
    // Judged by the pointers found, not by what was asked for: System requested on Windows 8.1 is
    // reported as Windows81.
    const TServices& s = Services();
    if (s.GetDpiForWindow) return TDpiServices::System;
    return s.GetDpiForMonitor ? TDpiServices::Windows81 : TDpiServices::Windows7;
}

UINT SystemDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    // Never zero, because ScaleFromSystem divides by it.
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

UINT DpiOf(HWND window) {
    const TServices& s = Services();
    // GetDpiForWindow returns 0 for an invalid window; the search then goes on to the monitor.
    if (s.GetDpiForWindow)
        if (const UINT dpi = s.GetDpiForWindow(window)) return dpi;
    if (s.GetDpiForMonitor) {
        UINT x = 0, y = 0;
        // A window that is on no monitor counts as being on the primary one. The effective DPI is
        // the same in both directions, so y alone will do.
        if (SUCCEEDED(s.GetDpiForMonitor(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), 0, &x, &y)) && y)
            return y;
    }
    return SystemDpi();
}

void AdjustWindowRectForDpi(RECT& r, DWORD style, DWORD exStyle, UINT dpi) {
    const TServices& s = Services();
    if (s.AdjustWindowRectExForDpi && s.AdjustWindowRectExForDpi(&r, style, FALSE, exStyle, dpi)) return;
    // The frame at the system's DPI; the callers fit the client area exactly afterwards.
    AdjustWindowRectEx(&r, style, FALSE, exStyle);
}

int SystemMetricForDpi(int index, UINT dpi) {
    const TServices& s = Services();
    // Returned unchecked, since 0 is a proper value for some metrics and cannot be told from a
    // failure.
    if (s.GetSystemMetricsForDpi) return s.GetSystemMetricsForDpi(index, dpi);
    return ScaleFromSystem(GetSystemMetrics(index), dpi);
}

NONCLIENTMETRICSW NonClientMetricsForDpi(UINT dpi) {
    NONCLIENTMETRICSW ncm{};
    // Windows checks cbSize to know which layout of the structure it is given, so it must be set
    // before either call.
    ncm.cbSize = sizeof ncm;
    const TServices& s = Services();
    if (s.SystemParametersInfoForDpi && s.SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0, dpi))
        return ncm;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0)) {
        // The system's metrics are for its own DPI.
        for (LOGFONTW* f :
             {&ncm.lfCaptionFont, &ncm.lfSmCaptionFont, &ncm.lfMenuFont, &ncm.lfStatusFont, &ncm.lfMessageFont})
            f->lfHeight = ScaleFromSystem(f->lfHeight, dpi);
        return ncm;
    }
    // Without the metrics, the stock GUI font: the dialog still shows its text.
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof ncm.lfMessageFont, &ncm.lfMessageFont);
    ncm.lfCaptionFont = ncm.lfMessageFont;
    return ncm;
}
