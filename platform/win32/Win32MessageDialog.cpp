/*
 * Shows a text above a single OK button in a modal dialog built at run time. The strings are
 * widened once into a state on the caller's stack, whose address reaches the dialog procedure with
 * WM_INITDIALOG; there the controls are created first and then measured and placed. If that
 * throws, the box ends with DialogFailed and the caller shows the same strings through
 * MessageBoxW.
 */
#include "Win32MessageDialog.h"

#include <algorithm>

#include "Win32Box.h"
#include "Win32Dpi.h"
#include "Win32Graphics.h"
#include "Win32Text.h"
#include "platform/ErrorBoundary.h"

namespace {

// Sizes at 96 DPI.
constexpr int Margin = 16, ButtonWidth = 75, ButtonHeight = 25, MinWidth = 160, TextId = 0xFFFF;
const TFontDesc DialogFont{.Name = "宋体", .Height = 16};

// WM_SETFONT lends the controls the font without passing ownership, so it lives here, in a state
// that outlasts the modal run.
struct TDialogState {
    std::wstring Caption, Text;
    TWin32Font Font;
};

void Layout(HWND dialog, TDialogState& state) {
    const UINT dpi = DpiOf(dialog);
    state.Font.Assign(DialogFont, dpi);
    const HWND text = GetDlgItem(dialog, TextId), button = GetDlgItem(dialog, IDOK);
    SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(state.Font.Handle()), FALSE);
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(state.Font.Handle()), FALSE);

    const SIZE t = MeasureText(text, state.Font.Handle(), state.Text, DT_NOPREFIX);

    const int margin = Scale(Margin, dpi), bw = Scale(ButtonWidth, dpi), bh = Scale(ButtonHeight, dpi);
    // The widest need wins: at 96 DPI a text 100 pixels wide asks for 132 and the button for 107,
    // so the minimum of 160 holds unless the caption needs more.
    const int width = std::max({static_cast<int>(t.cx) + 2 * margin, bw + 2 * margin, Scale(MinWidth, dpi),
                                CaptionWidth(dialog, state.Caption, dpi) + margin});
    const int buttonTop = margin + t.cy + margin;
    const int height = buttonTop + bh + margin;
    SetWindowPos(text, nullptr, margin, margin, t.cx, t.cy, SWP_NOZORDER);
    SetWindowPos(button, nullptr, (width - bw) / 2, buttonTop, bw, bh, SWP_NOZORDER);
    PlaceDialog(dialog, width, height, TDialogPlace::MonitorCentre);
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_INITDIALOG) {
        // A dialog that cannot be made whole ends at once, and its text goes to the system's box.
        try {
            auto* state = reinterpret_cast<TDialogState*>(lp);
            SetWindowTextW(dialog, state->Caption.c_str());
            CreateDialogItem(dialog, L"STATIC", state->Text.c_str(), SS_LEFT | SS_NOPREFIX, TextId);
            const HWND ok = CreateDialogItem(dialog, L"BUTTON", L"OK", WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK);
            Layout(dialog, *state);
            SetFocus(ok);
        } catch (...) {
            EndDialog(dialog, DialogFailed);
            return TRUE;
        }
        // FALSE keeps the focus just set on the button; TRUE would let the dialog manager choose
        // it.
        return FALSE;
    }
    INT_PTR handled = FALSE;
    if (msg == WM_COMMAND) Guarded([&] { handled = CloseOnCommand(dialog, wp); });
    return handled;
}

}  // namespace

void ShowWin32MessageDialog(HWND owner, const std::string& caption, const std::string& text) {
    TDialogState state{Widen(caption), Widen(text), {}};
    if (RunWin32Box(owner, DialogProc, &state) == DialogFailed)
        MessageBoxW(owner, state.Text.c_str(), state.Caption.c_str(), MB_OK);
}
