// The DPI a window is drawn at, and the frame and system metrics for it, on every Windows from 7
// on. Windows 10 (1607) gives each window its own DPI and the metrics for any DPI; Windows 8.1
// gives each monitor its DPI; Windows 7 and 8 have one DPI for every screen, the system's. Each
// call uses the newest service the running system has, found when first needed, and falls back on
// the older ones, scaling the system's metrics where the DPI asked for is not the system's.
#pragma once

#include <windows.h>

// Which services the calls use: all the system has, or only those of an older Windows (for tests,
// which run on a system that has them all).
enum class TDpiServices { System, Windows81, Windows7 };
void UseDpiServices(TDpiServices services);
// The services the calls resolved to: Windows 10's, 8.1's or 7's.
TDpiServices DpiServicesInUse();

// The screens' DPI when the system has one for them all.
UINT SystemDpi();
// The DPI of window: its own, else its monitor's, else the system's.
UINT DpiOf(HWND window);
// The window rectangle round a client rectangle r for style and exStyle (no menu) at dpi.
void AdjustWindowRectForDpi(RECT& r, DWORD style, DWORD exStyle, UINT dpi);
// GetSystemMetrics(index) at dpi.
int SystemMetricForDpi(int index, UINT dpi);
// The system's non-client metrics (the caption and message-box fonts among them) at dpi; the stock
// GUI font for both fonts when the system gives none.
NONCLIENTMETRICSW NonClientMetricsForDpi(UINT dpi);
