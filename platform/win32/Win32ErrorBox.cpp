#include "Win32ErrorBox.h"

#include "Win32Box.h"
#include "Win32Dpi.h"
#include "Win32Graphics.h"
#include "Win32Placement.h"
#include "Win32Text.h"
#include "platform/ErrorBoxLayout.h"

namespace {

constexpr int IconId = 0xFFFE, TextId = 0xFFFF;
// The text's static: one that fits is drawn by the static itself, as a message box draws it. One
// too long for the box we draw: it also breaks a word longer than a line where it reaches the
// edge (DT_EDITCONTROL), as an edit field does, rather than letting it run past.
constexpr DWORD TextStyle = SS_LEFT | SS_NOPREFIX, LongTextStyle = SS_OWNERDRAW;
constexpr UINT TextFormat = DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX, LongTextFormat = TextFormat | DT_EDITCONTROL;

struct TBoxState {
    HWND Owner;
    std::wstring Caption, Text;
    TWin32Font Font;
    // Of a long text: how much of it can be seen, and the width its lines are broken at.
    std::size_t Shown = 0;
    int Wrap = 0;
};

TEXTMETRICW MetricsOf(HWND window, HFONT font) {
    TEXTMETRICW tm{};
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, font);
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return tm;
}

void SetFont(HWND control, HFONT font) { SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE); }

void Place(HWND control, const TBoxRect& r) {
    SetWindowPos(control, nullptr, r.Left, r.Top, r.Width, r.Height, SWP_NOZORDER);
}

// The icon, the text and OK where the error box's layout puts them for this screen and font. A
// text that fits is a static sized to it, as a message box shows it; a longer one is a static of
// whole lines that holds the whole text, of which we draw only what can be seen, so that neither
// its measuring nor its painting grows with the text. Its lines are broken narrower where the
// font draws wider than it advances (as under Wine), so that no word runs past the edge.
void Layout(HWND dialog, TBoxState& state) {
    const UINT dpi = DpiOf(dialog);
    state.Font.Assign(NonClientMetricsForDpi(dpi).lfMessageFont);
    const HFONT font = state.Font.Handle();
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectForDpi(frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)),
                           static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)), dpi);
    const RECT work = WorkAreaOf(state.Owner ? state.Owner : dialog);
    const TEXTMETRICW tm = MetricsOf(dialog, font);
    const TErrorBoxMetrics metrics{.WorkArea = {work.left, work.top, work.right - work.left, work.bottom - work.top},
                                   .Dpi = static_cast<int>(dpi),
                                   .Frame = {frame.right - frame.left, frame.bottom - frame.top},
                                   .Icon = SystemMetricForDpi(SM_CXICON, dpi),
                                   .Button = ErrorBoxButton(static_cast<int>(dpi)),
                                   .CaptionWidth = CaptionWidth(dialog, state.Caption, dpi),
                                   .LineHeight = static_cast<int>(tm.tmHeight),
                                   .AverageCharWidth = static_cast<int>(tm.tmAveCharWidth)};
    const std::wstring_view text = state.Text;
    const TErrorBoxLayout layout =
        LayOutErrorBox(metrics, text.size(), [&](std::size_t length, int width, bool longText) {
            if (longText) {
                const SIZE lines = WrapWithin(dialog, font, text.substr(0, length), LongTextFormat, width);
                state.Wrap = lines.cx;
                return TBoxSize{width, static_cast<int>(lines.cy)};
            }
            const SIZE s = MeasureText(dialog, font, text.substr(0, length), TextFormat, width);
            return TBoxSize{static_cast<int>(s.cx), static_cast<int>(s.cy)};
        });
    state.Shown = layout.ShownLength;

    const HWND iconItem = GetDlgItem(dialog, IconId), ok = GetDlgItem(dialog, IDOK);
    SetFont(ok, font);
    SendMessageW(iconItem, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_HAND)), 0);
    const HWND textItem =
        CreateDialogItem(dialog, L"STATIC", state.Text.c_str(), layout.LongText ? LongTextStyle : TextStyle, TextId);
    SetFont(textItem, font);
    Place(iconItem, layout.Icon);
    Place(textItem, layout.Text);
    Place(ok, layout.Button);
    PlaceDialog(dialog, layout.Client.Width, layout.Client.Height, TDialogPlace::OverOwner, state.Owner);
}

// A long text as the static would draw it, in the colours the dialog gives it, but only as much
// as can be seen, its lines broken at the width found for it.
void DrawLongText(HWND dialog, const TBoxState& state, const DRAWITEMSTRUCT& item) {
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(item.hDC),
                                                       reinterpret_cast<LPARAM>(item.hwndItem)));
    FillRect(item.hDC, &item.rcItem, brush ? brush : GetSysColorBrush(COLOR_3DFACE));
    SetBkMode(item.hDC, TRANSPARENT);
    HGDIOBJ old = SelectObject(item.hDC, state.Font.Handle());
    RECT lines{item.rcItem.left, item.rcItem.top, item.rcItem.left + state.Wrap, item.rcItem.bottom};
    DrawTextW(item.hDC, state.Text.data(), static_cast<int>(state.Shown), &lines, LongTextFormat | DT_NOCLIP);
    SelectObject(item.hDC, old);
}

// Not Guarded: an error here would be shown by this very box. The box ends instead, and the
// caller falls back on the system's.
INT_PTR CALLBACK BoxProc(HWND dialog, UINT msg, WPARAM wp, LPARAM lp) noexcept {
    try {
        switch (msg) {
            case WM_INITDIALOG: {
                auto* state = reinterpret_cast<TBoxState*>(lp);
                SetWindowLongPtrW(dialog, DWLP_USER, lp);
                SetWindowTextW(dialog, state->Caption.c_str());
                CreateDialogItem(dialog, L"STATIC", nullptr, SS_ICON, IconId);
                const HWND ok = CreateDialogItem(dialog, L"BUTTON", L"OK", WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK);
                Layout(dialog, *state);
                SetFocus(ok);
                return FALSE;
            }
            case WM_DRAWITEM:
                if (wp != TextId) return FALSE;
                DrawLongText(dialog, *reinterpret_cast<const TBoxState*>(GetWindowLongPtrW(dialog, DWLP_USER)),
                             *reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
                return TRUE;
            case WM_COMMAND: return CloseOnCommand(dialog, wp);
            default: return FALSE;
        }
    } catch (...) {
        EndDialog(dialog, DialogFailed);
        return TRUE;
    }
}

}  // namespace

void ShowWin32ErrorBox(HWND owner, const std::string& caption, const std::string& text) {
    TBoxState state{owner, Widen(caption), Widen(text), {}};
    if (RunWin32Box(owner, BoxProc, &state) != DialogFailed) return;
    MessageBoxW(owner, Widen(ShortenedErrorText(text)).c_str(), state.Caption.c_str(), MB_ICONSTOP | MB_OK);
}
