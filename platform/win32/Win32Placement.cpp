/*
 * Converts the work area's edges to an origin and a size for the portable centring rule.
 */
#include "Win32Placement.h"

#include "platform/Placement.h"

RECT WorkAreaOf(HWND window) {
    MONITORINFO mi{};
    // GetMonitorInfoW fails unless the size is filled in first.
    mi.cbSize = sizeof mi;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &mi);
    return mi.rcWork;
}

POINT CentredOnWorkArea(HWND window, int width, int height) {
    const RECT work = WorkAreaOf(window);
    const TScreenPoint p =
        CentredOnScreen({work.left, work.top, work.right - work.left, work.bottom - work.top}, width, height);
    return {p.X, p.Y};
}
