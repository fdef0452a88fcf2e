// What the program says to a screen reader after an action of the player's, whichever control
// has the focus. Qt 6.4 has no announcement event, and its AT-SPI bridge sends for a result field
// only text changes, which Orca reads out for the focused field alone. What Orca reads out for an
// object that is not focused is a notification being shown: this is one, in the window, with no
// extent and never focused, named by what is said and shown anew for each announcement. It says
// what it is given and decides nothing.
#pragma once

#include <string>

#include <QWidget>

class TQtAnnouncer : public QWidget {
public:
    explicit TQtAnnouncer(QWidget* window);
    void Say(const std::string& text);
};
