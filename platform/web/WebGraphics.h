// How a component's colours and fonts look on the page: system colours as the browser's own
// system colours, plain colours exactly, and the program's Song-style face with its fallbacks.
#pragma once

#include <string>

#include "WebPage.h"
#include "platform/Graphics.h"

// A CSS colour: rgb(...) for a plain colour, the browser's system colour for a system colour.
std::string CssColor(TColor color);

// The CSS font-family list for a face: the face itself, the Song-style faces that show its
// Chinese text where it is missing, then serif.
std::string CssFontFamily(const std::string& name);

// Gives element the font, its text drawn in the font's colour.
void ApplyFont(TElement element, const TFontDesc& desc);
