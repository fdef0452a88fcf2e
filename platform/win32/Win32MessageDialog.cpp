#include "Win32MessageDialog.h"

#include <algorithm>
#include <vector>

#include "Win32Graphics.h"
#include "Win32Text.h"

namespace {

// Sizes at 96 DPI.
constexpr int Margin = 16, ButtonWidth = 75, ButtonHeight = 25, MinWidth = 160, TextId = 0xFFFF;
const TFontDesc DialogFont{.Name = "宋体", .Height = 16};

struct TDialogState {
    std::wstring Caption, Text;
    TWin32Font Font;
};

// Width of the caption's text in the system's caption font, so that the title shows whole.
int CaptionWidth(HWND dialog, const std::wstring& caption, UINT dpi) {
    NONCLIENTMETRICSW ncm{};
    ncm.cbSize = sizeof ncm;
    if (!SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0, dpi)) return 0;
    HFONT font = CreateFontIndirectW(&ncm.lfCaptionFont);
    HDC dc = GetDC(dialog);
    HGDIOBJ old = SelectObject(dc, font);
    RECT r{0, 0, 0, 0};
    DrawTextW(dc, caption.c_str(), -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(dialog, dc);
    DeleteObject(font);
    return r.right + 2 * GetSystemMetricsForDpi(SM_CXSIZE, dpi);
}

void Layout(HWND dialog, TDialogState& state) {
    const UINT dpi = GetDpiForWindow(dialog);
    state.Font.Assign(DialogFont, dpi);
    const HWND text = GetDlgItem(dialog, TextId), button = GetDlgItem(dialog, IDOK);
    SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(state.Font.Handle()), FALSE);
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(state.Font.Handle()), FALSE);

    RECT t{0, 0, 0, 0};
    HDC dc = GetDC(text);
    HGDIOBJ old = SelectObject(dc, state.Font.Handle());
    DrawTextW(dc, state.Text.c_str(), -1, &t, DT_CALCRECT | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(text, dc);

    const int margin = Scale(Margin, dpi), bw = Scale(ButtonWidth, dpi), bh = Scale(ButtonHeight, dpi);
    const int width = std::max({static_cast<int>(t.right) + 2 * margin, bw + 2 * margin, Scale(MinWidth, dpi),
                                CaptionWidth(dialog, state.Caption, dpi) + margin});
    const int buttonTop = margin + t.bottom + margin;
    const int height = buttonTop + bh + margin;
    SetWindowPos(text, nullptr, margin, margin, t.right, t.bottom, SWP_NOZORDER);
    SetWindowPos(button, nullptr, (width - bw) / 2, buttonTop, bw, bh, SWP_NOZORDER);

    RECT frame{0, 0, width, height};
    AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)), dpi);
    const int w = frame.right - frame.left, h = frame.bottom - frame.top;
    MONITORINFO mi{};
    mi.cbSize = sizeof mi;
    GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTOPRIMARY), &mi);
    const RECT& s = mi.rcMonitor;
    SetWindowPos(dialog, nullptr, s.left + (s.right - s.left - w) / 2, s.top + (s.bottom - s.top - h) / 2, w, h,
                 SWP_NOZORDER);
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_INITDIALOG: {
            auto* state = reinterpret_cast<TDialogState*>(lp);
            SetWindowLongPtrW(dialog, DWLP_USER, lp);
            SetWindowTextW(dialog, state->Caption.c_str());
            const HINSTANCE instance = GetModuleHandleW(nullptr);
            CreateWindowExW(0, L"STATIC", state->Text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0, 0,
                            0, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(TextId)), instance, nullptr);
            const HWND ok = CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                                            0, 0, 0, 0, dialog, reinterpret_cast<HMENU>(IDOK), instance, nullptr);
            Layout(dialog, *state);
            SetFocus(ok);
            return FALSE;
        }
        case WM_COMMAND:
            // The button, Enter, Esc and the close box all just close the dialog.
            if (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL) EndDialog(dialog, IDOK);
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace

void ShowWin32MessageDialog(HWND owner, const std::string& caption, const std::string& text) {
    // An empty template: no font, no items. The controls are made and laid out at WM_INITDIALOG,
    // in pixels for the dialog's DPI.
    std::vector<WORD> tpl(sizeof(DLGTEMPLATE) / sizeof(WORD) + 3, 0);
    auto* header = reinterpret_cast<DLGTEMPLATE*>(tpl.data());
    header->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    TDialogState state{Widen(caption), Widen(text), {}};
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), header, owner, DialogProc, reinterpret_cast<LPARAM>(&state));
}
