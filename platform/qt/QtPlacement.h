// Puts a top-level widget where the program's placement rule says, on the work area of the screen
// it is on (the primary one before it is shown): it measures the screen and the frame and moves
// the widget to where the portable rule puts it.
#pragma once

class QWidget;

// Centred on the screen, frame included once the window has one; call again after showing it,
// when the frame the window manager draws is known.
void CentreOnScreen(QWidget& window);
