// What the program's two boxes (the message dialog, the error box) have in common: one button
// reading "OK" with no picture on it, and a modal run, so that the handler that asked for the
// box waits until it is closed. Each box says how it looks and where it stands.
#pragma once

class QAbstractButton;
class QDialog;

// Over owner, or centred on the screen wherever owner stands.
enum class TQtBoxPlace { OverOwner, ScreenCentre };

// The same word whatever language the desktop speaks, and no picture on it.
void MakeOkButton(QAbstractButton& button);

// Shows box modal to the whole application, where place says, and returns once it is closed.
void RunQtBox(QDialog& box, TQtBoxPlace place);
