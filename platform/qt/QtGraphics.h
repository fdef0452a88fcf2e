// How a component's colours and fonts look in Qt: system colours resolved against the
// application's palette, and the program's Song-style face or the nearest installed CJK font.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include "platform/Graphics.h"

class QWidget;

// A plain colour exactly; a system colour as the application's palette shows it.
QColor ToQColor(TColor color);
// The plain colour of a Qt colour.
TColor PlainColorOf(const QColor& color);

// The installed family that shows name's text: name itself, else a Song-style CJK face, else any
// face that has Simplified Chinese. Looked up once per name.
QString ResolveFamily(const std::string& name);

// The font at its pixel height (Qt scales device-independent pixels on high-DPI screens).
QFont ToQFont(const TFontDesc& desc);

// Gives widget the font and draws its text through role in the font's colour, a plain colour made
// readable on the ground the widget draws it on.
void ApplyFont(QWidget& widget, const TFontDesc& desc, QPalette::ColorRole role);
