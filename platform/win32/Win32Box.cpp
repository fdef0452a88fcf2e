#include "Win32Box.h"

#include <algorithm>
#include <stdexcept>

#include "Win32Dpi.h"
#include "Win32Graphics.h"
#include "Win32Placement.h"
#include "Win32Text.h"

INT_PTR RunWin32Box(HWND owner, DLGPROC proc, void* state) {
    // An empty template: no font, no items, no caption (each dialog sets its own). Three zero
    // words after the header: no menu, the default class, no title. Visible: shown as soon as it
    // is laid out, not once the owner's pending messages are done (the repaint of a field that
    // holds a very long text can take seconds).
    WORD tpl[sizeof(DLGTEMPLATE) / sizeof(WORD) + 3]{};
    auto* header = reinterpret_cast<DLGTEMPLATE*>(tpl);
    header->style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    return DialogBoxIndirectParamW(GetModuleHandleW(nullptr), header, owner, proc, reinterpret_cast<LPARAM>(state));
}

HWND CreateDialogItem(HWND dialog, const wchar_t* className, const wchar_t* text, DWORD style, int id, DWORD exStyle) {
    const HWND item =
        CreateWindowExW(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, dialog,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (!item) throw std::runtime_error("cannot create a dialog's " + Narrow(className) + " control");
    return item;
}

namespace {

SIZE Measured(HDC dc, std::wstring_view text, UINT format, int width) {
    RECT r{0, 0, width, 0};
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &r, format | DT_CALCRECT);
    return {r.right - r.left, r.bottom - r.top};
}

// Right and bottom end of the ink of text drawn as a control draws it in an area of size, ink
// running past the area included.
SIZE InkEnd(HDC dc, HFONT font, std::wstring_view text, UINT format, SIZE size) {
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    const int width = size.cx + size.cx / 2 + 2 * tm.tmMaxCharWidth, height = 2 * size.cy + 2 * tm.tmHeight;
    BITMAPINFO bi{};
    bi.bmiHeader = TopDownBitmapHeader(width, height);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap) return size;
    HDC mem = CreateCompatibleDC(dc);
    HGDIOBJ oldBitmap = SelectObject(mem, bitmap);
    HGDIOBJ oldFont = SelectObject(mem, font);
    RECT all{0, 0, width, height};
    FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(mem, RGB(0, 0, 0));
    SetBkMode(mem, TRANSPARENT);
    RECT area{0, 0, size.cx, size.cy};
    DrawTextW(mem, text.data(), static_cast<int>(text.size()), &area, format | DT_NOCLIP);
    GdiFlush();
    SIZE end{0, 0};
    const auto* pixel = static_cast<const DWORD*>(bits);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((pixel[y * width + x] & 0xFFFFFF) != 0xFFFFFF) {
                end.cx = std::max(end.cx, static_cast<LONG>(x + 1));
                end.cy = std::max(end.cy, static_cast<LONG>(y + 1));
            }
    SelectObject(mem, oldFont);
    SelectObject(mem, oldBitmap);
    DeleteDC(mem);
    DeleteObject(bitmap);
    return end;
}

}  // namespace

SIZE MeasureText(HWND window, HFONT font, std::wstring_view text, UINT format, int width) {
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size = Measured(dc, text, format, width);
    // What DrawText measures is the characters' advances, and a font may draw wider than it
    // advances (under Wine, a CJK face's embedded bitmaps): the text gets the room its ink takes,
    // measured again at that width, where its lines may break otherwise.
    for (int round = 0; round < 4; ++round) {
        const SIZE ink = InkEnd(dc, font, text, format, size);
        if (ink.cx <= size.cx && ink.cy <= size.cy) break;
        const SIZE wider = (format & DT_WORDBREAK) ? Measured(dc, text, format, std::max(size.cx, ink.cx)) : size;
        size = {std::max({size.cx, ink.cx, wider.cx}), std::max({size.cy, ink.cy, wider.cy})};
    }
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return size;
}

SIZE WrapWithin(HWND window, HFONT font, std::wstring_view text, UINT format, int width) {
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE wrapped{width, Measured(dc, text, format, width).cy};
    // Each round breaks the lines narrower by as much as their ink ran past.
    for (int round = 0; round < 4; ++round) {
        const SIZE ink = InkEnd(dc, font, text, format, wrapped);
        if (ink.cx <= width || wrapped.cx <= 1) break;
        wrapped.cx = std::max(1, static_cast<int>(wrapped.cx - (ink.cx - width)));
        wrapped.cy = Measured(dc, text, format, wrapped.cx).cy;
    }
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return wrapped;
}

int CaptionWidth(HWND dialog, const std::wstring& caption, UINT dpi) {
    TWin32Font font;
    font.Assign(NonClientMetricsForDpi(dpi).lfCaptionFont);
    return MeasureText(dialog, font.Handle(), caption, DT_SINGLELINE | DT_NOPREFIX).cx +
           2 * SystemMetricForDpi(SM_CXSIZE, dpi);
}

void PlaceDialog(HWND dialog, int width, int height, TDialogPlace place, HWND owner) {
    RECT frame{0, 0, width, height};
    AdjustWindowRectForDpi(frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)),
                           static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)), DpiOf(dialog));
    int w = frame.right - frame.left, h = frame.bottom - frame.top;
    // The frame actually drawn may differ from the one computed for the DPI (Wine drawing it
    // itself): the client area is what must be exact, the text being measured to fit it.
    SetWindowPos(dialog, nullptr, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client{};
    GetClientRect(dialog, &client);
    w += width - client.right;
    h += height - client.bottom;
    int x = 0, y = 0;
    if (place == TDialogPlace::OverOwner && owner) {
        RECT o{};
        GetWindowRect(owner, &o);
        const RECT work = WorkAreaOf(owner);
        x = std::clamp(static_cast<int>(o.left + (o.right - o.left - w) / 2), static_cast<int>(work.left),
                       std::max(static_cast<int>(work.right) - w, static_cast<int>(work.left)));
        y = std::clamp(static_cast<int>(o.top + (o.bottom - o.top - h) / 2), static_cast<int>(work.top),
                       std::max(static_cast<int>(work.bottom) - h, static_cast<int>(work.top)));
    } else {
        const POINT p = CentredOnWorkArea(dialog, w, h);
        x = p.x;
        y = p.y;
    }
    SetWindowPos(dialog, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool CloseOnCommand(HWND dialog, WPARAM wp) {
    if (LOWORD(wp) != IDOK && LOWORD(wp) != IDCANCEL) return false;
    EndDialog(dialog, IDOK);
    return true;
}
