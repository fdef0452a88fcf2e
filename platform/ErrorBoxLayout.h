// How the error box lays out its text, the same rule for every backend. A backend measures what
// only it can (its screen's work area, its frame, icon and button, its font, the text in that
// font) and puts its controls where this says; it decides nothing itself. All lengths are
// pixels at the box's DPI.
//
// The box, frame included, grows no larger than two thirds of the work area each way. A text
// that fits wraps at 400 pixels at 96 DPI, and the box takes its size. A text too long for that
// is shown 480 pixels wide (or what the box allows) in whole lines, as many as it takes, at most
// 20 and what the box allows; the rest is cut off below. Of any text only as much is measured
// and drawn as could be seen in the largest text area, so neither grows with the text.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "Placement.h"

struct TBoxSize {
    int Width = 0, Height = 0;
    bool operator==(const TBoxSize&) const = default;
};

// A rectangle in the box's client area.
struct TBoxRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const TBoxRect&) const = default;
};

// What a backend knows of the box before it measures the text.
struct TErrorBoxMetrics {
    TScreenRect WorkArea;  // of the screen the box is shown on
    int Dpi = 96;
    TBoxSize Frame;        // what the frame adds round the client area
    int Icon = 32;         // the side of the stop icon
    TBoxSize Button;       // the OK button
    int CaptionWidth = 0;  // what the caption takes to show whole, its buttons included
    int LineHeight = 16;   // of the text's font: from one line's top to the next's
    int AverageCharWidth = 8;
};

// The size the first length characters of the text take broken into lines no wider than width.
// For a long text a word longer than a line is broken at the edge as well, as an edit field
// breaks it; otherwise it may run past.
using TMeasureText = std::function<TBoxSize(std::size_t length, int width, bool longText)>;

struct TErrorBoxLayout {
    TBoxSize Client;
    TBoxRect Icon, Text, Button;
    // Shown as a long text: its area is a whole number of lines, the rest of the text below it.
    bool LongText = false;
    // How many characters of the text can at most be seen: a backend need measure and draw no
    // more of it. Characters are counted as the backend holds the text.
    std::size_t ShownLength = 0;
};

// The layout of a box for a text of textLength characters, which measure measures (only ever
// ShownLength of them, at most twice).
TErrorBoxLayout LayOutErrorBox(const TErrorBoxMetrics& metrics, std::size_t textLength, const TMeasureText& measure);

// The OK button of a message box at dpi.
TBoxSize ErrorBoxButton(int dpi);

// What a box that lays out all of its text (the system's message box) is given of a UTF-8 text:
// the first 1000 characters, and "…" after them when there were more.
std::string ShortenedErrorText(std::string_view text);
