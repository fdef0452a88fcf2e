/*
 * Centres each axis separately: room 101 and length 50 leave 25 before the window and 26 after.
 */
#include "Placement.h"

#include <algorithm>

namespace {

int Centred(int start, int room, int length) { return start + std::max(0, (room - length) / 2); }

}  // namespace

TScreenPoint CentredOnScreen(const TScreenRect& workArea, int width, int height) {
    return {Centred(workArea.Left, workArea.Width, width), Centred(workArea.Top, workArea.Height, height)};
}
