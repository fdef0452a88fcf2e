/*
 * Turns component colours and fonts into CSS values and sets them as styles on an element.
 */
#include "WebGraphics.h"

std::string CssColor(TColor color) {
    if (IsSystemColor(color)) {
        switch (SystemColorOf(color)) {
            case TSystemColor::Window: return "Field";
            case TSystemColor::WindowText: return "FieldText";
            case TSystemColor::BtnFace: return "ButtonFace";
            case TSystemColor::Other: break;
        }
        // System colours without a case of their own end up here.
        return "CanvasText";
    }
    // Red 255, green 128, blue 0 gives rgb(255,128,0).
    return "rgb(" + std::to_string(RedOf(color)) + "," + std::to_string(GreenOf(color)) + "," +
           std::to_string(BlueOf(color)) + ")";
}

std::string CssFontFamily(const std::string& name) {
    // Quoted because a family name may contain spaces. The browser tries the list from left to
    // right, so name must come first.
    std::string families = "\"" + name + "\"";
    for (const char* face : SongStyleFaces) families += std::string(",\"") + face + "\"";
    return families + ",serif";
}

void ApplyFont(TElement element, const TFontDesc& desc) {
    SetStyle(element, "font-family", CssFontFamily(desc.Name));
    SetStyle(element, "font-size", std::to_string(desc.Height) + "px");
    SetStyle(element, "font-weight", desc.Bold ? "bold" : "normal");
    SetStyle(element, "color", CssColor(desc.Color));
}
