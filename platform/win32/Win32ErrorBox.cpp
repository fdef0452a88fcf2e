#include "Win32ErrorBox.h"

#include <algorithm>

#include "Win32Dialog.h"
#include "Win32Dpi.h"
#include "Win32Graphics.h"
#include "Win32Text.h"

namespace {

// Sizes at 96 DPI, as a message box spaces them.
constexpr int Margin = 12, IconGap = 12, ButtonWidth = 75, ButtonHeight = 23;
// Texts wrap at WrapWidth; one too long for the box shows its first LongLines lines LongWidth wide.
constexpr int WrapWidth = 400, LongWidth = 480, LongLines = 20;
constexpr int IconId = 0xFFFE, TextId = 0xFFFF;
// Longest text the fallback system message box is given: it lays out the whole of what it gets.
constexpr std::size_t FallbackLength = 1000;
// The static's style and the DrawText format it draws with. A text too long for the box also
// breaks a word longer than a line where it reaches the edge (SS_EDITCONTROL), as an edit field
// does, rather than letting it run past; a text that fits keeps the message box's own breaking.
constexpr DWORD TextStyle = SS_LEFT | SS_NOPREFIX, LongTextStyle = TextStyle | SS_EDITCONTROL;
constexpr UINT TextFormat = DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX, LongTextFormat = TextFormat | DT_EDITCONTROL;

struct TBoxState {
    HWND Owner;
    std::wstring Caption, Text;
    TWin32Font Font;
};

// How much of a text can at most be seen in an area of width x height: every line full of
// characters half the font's average width. Measuring beyond that can change nothing shown.
std::size_t VisibleLength(HWND window, HFONT font, int width, int height) {
    TEXTMETRICW tm{};
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, font);
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    const int lines = height / std::max(1, static_cast<int>(tm.tmHeight)) + 1;
    const int perLine = width / std::max(1, static_cast<int>(tm.tmAveCharWidth) / 2) + 1;
    return static_cast<std::size_t>(lines) * static_cast<std::size_t>(perLine);
}

void SetFont(HWND control, HFONT font) { SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE); }

// The icon, the text and OK, in a box no larger than two thirds of the work area each way. A text
// that fits is a static sized to it, as a message box shows it; a longer one is a static of the
// largest size allowed that clips the rest. The static still holds the whole text, and draws
// only the lines that fit, so that neither its measuring nor its painting grows with the text.
void Layout(HWND dialog, TBoxState& state) {
    const UINT dpi = DpiOf(dialog);
    state.Font.Assign(NonClientMetricsForDpi(dpi).lfMessageFont);
    const HFONT font = state.Font.Handle();
    const int margin = Scale(Margin, dpi), gap = Scale(IconGap, dpi), bw = Scale(ButtonWidth, dpi),
              bh = Scale(ButtonHeight, dpi), icon = SystemMetricForDpi(SM_CXICON, dpi);

    RECT frame{0, 0, 0, 0};
    AdjustWindowRectForDpi(frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)),
                           static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)), dpi);
    const RECT work = WorkAreaOf(state.Owner ? state.Owner : dialog);
    const int maxWidth = (work.right - work.left) * 2 / 3 - (frame.right - frame.left);
    const int maxHeight = (work.bottom - work.top) * 2 / 3 - (frame.bottom - frame.top);
    const int textLeft = margin + icon + gap;
    const int maxTextWidth = std::max(bw, maxWidth - textLeft - margin);
    const int maxTextHeight = std::max(icon, maxHeight - 3 * margin - bh);

    const HWND iconItem = GetDlgItem(dialog, IconId), ok = GetDlgItem(dialog, IDOK);
    SetFont(ok, font);
    SendMessageW(iconItem, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_HAND)), 0);

    const std::size_t visible = std::min(state.Text.size(), VisibleLength(dialog, font, maxTextWidth, maxTextHeight));
    const std::wstring_view shown = std::wstring_view(state.Text).substr(0, visible);
    SIZE t = MeasureText(dialog, font, shown, TextFormat, std::min(Scale(WrapWidth, dpi), maxTextWidth));
    DWORD style = TextStyle;
    if (visible < state.Text.size() || t.cx > maxTextWidth || t.cy > maxTextHeight) {
        // As many whole lines as the text takes, up to LongLines and what the box allows.
        style = LongTextStyle;
        const int width = std::min(Scale(LongWidth, dpi), maxTextWidth);
        const int line = std::max(1, static_cast<int>(MeasureText(dialog, font, L"0", DT_SINGLELINE | DT_NOPREFIX).cy));
        const int lines = (MeasureText(dialog, font, shown, LongTextFormat, width).cy + line - 1) / line;
        t = {width, std::max(1, std::min({lines, LongLines, maxTextHeight / line})) * line};
    }
    const HWND text = CreateDialogItem(dialog, L"STATIC", state.Text.c_str(), style, TextId);
    SetFont(text, font);

    const int content = std::max(icon, static_cast<int>(t.cy));
    const int width = std::max({textLeft + static_cast<int>(t.cx) + margin, bw + 2 * margin,
                                std::min(CaptionWidth(dialog, state.Caption, dpi) + margin, maxWidth)});
    const int buttonTop = margin + content + margin;
    SetWindowPos(iconItem, nullptr, margin, margin, icon, icon, SWP_NOZORDER);
    // A text lower than the icon stands level with the icon's middle, as in a message box.
    SetWindowPos(text, nullptr, textLeft, margin + (content - t.cy) / 2, t.cx, t.cy, SWP_NOZORDER);
    SetWindowPos(ok, nullptr, (width - bw) / 2, buttonTop, bw, bh, SWP_NOZORDER);
    PlaceDialog(dialog, width, buttonTop + bh + margin, TDialogPlace::OverOwner, state.Owner);
}

// Not Guarded: an error here would be shown by this very box. The box ends instead, and the
// caller falls back on the system's.
INT_PTR CALLBACK BoxProc(HWND dialog, UINT msg, WPARAM wp, LPARAM lp) noexcept {
    try {
        switch (msg) {
            case WM_INITDIALOG: {
                auto* state = reinterpret_cast<TBoxState*>(lp);
                SetWindowTextW(dialog, state->Caption.c_str());
                CreateDialogItem(dialog, L"STATIC", nullptr, SS_ICON, IconId);
                const HWND ok = CreateDialogItem(dialog, L"BUTTON", L"OK", WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK);
                Layout(dialog, *state);
                SetFocus(ok);
                return FALSE;
            }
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
    if (RunWin32Dialog(owner, BoxProc, &state) != DialogFailed) return;
    std::wstring shown = state.Text.substr(0, FallbackLength);
    if (shown.size() < state.Text.size()) shown += L"\u2026";
    MessageBoxW(owner, shown.c_str(), state.Caption.c_str(), MB_ICONSTOP | MB_OK);
}
