// How readable one colour is on another, and the rule that keeps a plain ink readable on a ground
// darker than itself (a dark or high-contrast desktop). Colours here are plain: a backend resolves
// system colours to its desktop's values first.
#pragma once

#include "Graphics.h"

// The contrast ratio of two plain colours by their relative luminance (sRGB): from 1, the same
// luminance, to 21, black and white.
double ContrastRatio(TColor a, TColor b);

// The ratio at which text reads well on its ground.
inline constexpr double ReadableContrast = 4.5;

// The ink to draw plain colour ink with on plain colour ground. On a light ground (one that black
// text stands out on better than white), the ink itself, whatever the ratio: the program's colours
// are kept exactly on the light grounds they were chosen for. On a dark ground where the ratio
// falls short of ReadableContrast, the ink mixed with white just enough to reach it (white itself
// always does there), so that the hue stays and inks of different hues stay apart.
TColor ReadableInk(TColor ink, TColor ground);

// The colour a control's text is drawn in: a system colour as the system gives it, a plain one
// made readable on the control's ground. plainOf gives a system colour's value on this desktop.
template <class PlainOf>
TColor TextInk(TColor ink, TColor ground, PlainOf plainOf) {
    if (IsSystemColor(ink)) return plainOf(ink);
    return ReadableInk(ink, IsSystemColor(ground) ? plainOf(ground) : ground);
}
