// Colours, brushes, fonts and sizes of the components as Win32 draws them at a given DPI.
#pragma once

#include <windows.h>

#include "platform/Graphics.h"

class TControl;

// A length in pixels at 96 DPI, on a screen of dpi.
inline int Scale(int length, UINT dpi) { return MulDiv(length, static_cast<int>(dpi), 96); }

// The colour Win32 draws for c; system colours resolve to this desktop's values.
COLORREF ColorRefOf(TColor c);
// The colour Win32 draws a control's text of colour ink in, on the control's ground: a plain ink
// made readable on this desktop's value of the ground.
COLORREF InkOf(TColor ink, TColor ground);
// A brush of colour c that lives as long as the program; never delete it.
HBRUSH BrushOf(TColor c);
// The colour of the form a control stands on.
TColor BackgroundOf(const TControl& control);

// The header of a 32-bit, top-down (first row first) device-independent bitmap of width x height.
BITMAPINFOHEADER TopDownBitmapHeader(int width, int height);

// A font made from a description at a DPI, deleted with its owner.
class TWin32Font {
public:
    TWin32Font() = default;
    ~TWin32Font();
    TWin32Font(const TWin32Font&) = delete;
    TWin32Font& operator=(const TWin32Font&) = delete;

    // Height is the character height in pixels at 96 DPI, hence the negative lfHeight.
    void Assign(const TFontDesc& desc, UINT dpi);
    // A font the system describes, already in pixels for its DPI (the message-box font).
    void Assign(const LOGFONTW& lf);
    HFONT Handle() const { return FHandle; }

private:
    HFONT FHandle = nullptr;
};
