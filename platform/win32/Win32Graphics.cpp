/*
 * Turns the components' colours and font descriptions into GDI colours, brushes and fonts. System
 * colours are looked up at each call, so a changed colour scheme shows at the next paint, while
 * plain colours share a cache of brushes.
 */
#include "Win32Graphics.h"

#include <map>

#include "Win32Text.h"
#include "platform/Contrast.h"
#include "platform/Form.h"

COLORREF ColorRefOf(TColor c) {
    if (IsSystemColor(c)) return GetSysColor(SystemColorIndex(c));
    return RGB(RedOf(c), GreenOf(c), BlueOf(c));
}

COLORREF InkOf(TColor ink, TColor ground) {
    // A COLORREF holds red, green and blue where a plain TColor does.
    return TextInk(ink, ground, [](TColor c) { return static_cast<TColor>(ColorRefOf(c)); });
}

// Callers must not delete the brush: it belongs to the system or to the cache, which keeps one per
// colour until the program ends.
HBRUSH BrushOf(TColor c) {
    if (IsSystemColor(c)) return GetSysColorBrush(SystemColorIndex(c));
    static std::map<TColor, HBRUSH> brushes;
    HBRUSH& b = brushes[c];
    if (!b) b = CreateSolidBrush(ColorRefOf(c));
    return b;
}

TColor BackgroundOf(const TControl& control) {
    const TControl* c = &control;
    while (c->Parent()) c = c->Parent();
    if (auto* form = dynamic_cast<const TForm*>(c)) return form->Color();
    return clBtnFace;
}

BITMAPINFOHEADER TopDownBitmapHeader(int width, int height) {
    BITMAPINFOHEADER h{};
    h.biSize = sizeof h;
    h.biWidth = width;
    // A negative height puts the top row first in memory.
    h.biHeight = -height;
    h.biPlanes = 1;
    h.biBitCount = 32;
    h.biCompression = BI_RGB;
    return h;
}

TWin32Font::~TWin32Font() {
    if (FHandle) DeleteObject(FHandle);
}

void TWin32Font::Assign(const TFontDesc& desc, UINT dpi) {
    LOGFONTW lf{};
    // Negative, so that GDI takes it as the height of the characters and not of the whole cell.
    lf.lfHeight = -Scale(desc.Height, dpi);
    lf.lfWeight = desc.Bold ? FW_BOLD : FW_NORMAL;
    switch (desc.Charset) {
        case TFontCharset::Ansi: lf.lfCharSet = ANSI_CHARSET; break;
    }
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    const std::wstring face = Widen(desc.Name);
    lstrcpynW(lf.lfFaceName, face.c_str(), LF_FACESIZE);
    Assign(lf);
}

// The previous font is deleted here, so any control still using its handle must be given the new
// one.
void TWin32Font::Assign(const LOGFONTW& lf) {
    HFONT font = CreateFontIndirectW(&lf);
    if (FHandle) DeleteObject(FHandle);
    FHandle = font;
}
