#include "WebGraphics.h"

std::string CssColor(TColor color) {
    if (IsSystemColor(color)) {
        // The low byte is the Win32 COLOR_* index.
        switch (color & 0xFFu) {
            case 5: return "Field";        // window background
            case 8: return "FieldText";    // window text
            case 15: return "ButtonFace";  // button face
            case 18: return "ButtonText";  // button text
            default: return "CanvasText";
        }
    }
    return "rgb(" + std::to_string(RedOf(color)) + "," + std::to_string(GreenOf(color)) + "," +
           std::to_string(BlueOf(color)) + ")";
}

std::string CssFontFamily(const std::string& name) {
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
