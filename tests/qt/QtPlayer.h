// A player at the real Qt window: each model action becomes the key presses, pastes and mouse
// clicks a person would make (caret placed with Home and the arrow keys, pastes through
// Shift+Insert from the clipboard, list picks in the opened list by mouse), and the window is
// read back from its widgets as model::Visible. What the window should show is the model's to say.
#pragma once

#include <QColor>
#include <QLineEdit>

#include "QtFixture.h"
#include "model/WindowModel.h"

class TQtPlayer {
public:
    explicit TQtPlayer(TShownForm1& window) : FWindow(window) {}

    void Apply(const model::Action& action);
    model::Visible Shown() const;
    // Anything the widgets show that the components do not hold (a text, an index, a selection).
    QString Mismatch() const;

    QLineEdit* Field(int index) const;

private:
    void PlaceCaret(QLineEdit* field, int position);
    void Type(QLineEdit* field, char32_t character);
    void Pick(const char* comboName, int index);

    TShownForm1& FWindow;
    int FClicks = 0;  // alternates mouse and Space on the check box
};

// The colour shown for a palette or rendered text colour.
model::Colour ColourOf(const QColor& colour);
