// Where a window stands on the screen, the same rule for every backend: each backend only tells
// it the work area of its screen (the screen less task bars and panels) and the window's outer
// size, frame included, and moves the window to the corner it returns.
#pragma once

struct TScreenRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const TScreenRect&) const = default;
};

struct TScreenPoint {
    int X = 0, Y = 0;
    bool operator==(const TScreenPoint&) const = default;
};

// The top-left corner that puts a window of width x height in the middle of workArea (an odd
// pixel left over goes right and below). A window larger than the work area starts at its
// top-left, so its caption stays on the screen.
TScreenPoint CentredOnScreen(const TScreenRect& workArea, int width, int height);
