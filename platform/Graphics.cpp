/*
 * Stores a font's description and calls OnChange, if set, only when the value really differs.
 */
#include "Graphics.h"

void TFont::Assign(const TFontDesc& desc) {
    if (desc == FDesc) return;
    FDesc = desc;
    if (OnChange) OnChange();
}

void TFont::SetColor(TColor color) {
    if (color == FDesc.Color) return;
    FDesc.Color = color;
    if (OnChange) OnChange();
}
