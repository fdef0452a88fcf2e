// A dialog as a person reads it: its caption, its message, the icon beside it and its buttons,
// read from the dialog's own windows, whichever process shows it. It finds no dialog and presses
// nothing.
#pragma once

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

// The system icons a dialog may show beside its message.
enum class TDialogIcon { None, Stop, Exclamation, Information, Question, Other };

struct TDialog {
    HWND Handle = nullptr;
    std::string Caption;
    // The message: the first visible static that shows text.
    HWND TextItem = nullptr;
    std::string Text;
    // The first visible static that shows an icon; null when there is none.
    HWND IconItem = nullptr;
    // The visible buttons, in z-order, and their texts.
    std::vector<HWND> Buttons;
    std::vector<std::string> ButtonTexts;
    // Every other child, hidden ones too, as "class \"text\"" (and " hidden"): what more it holds.
    std::vector<std::string> Others;
};

TDialog ReadDialog(HWND dialog);
// The dialogs as a failure names them: each one's caption and message, and whether it is shown
// yet; empty when there are none.
std::string Describe(const std::vector<HWND>& dialogs);

// Which of the system's icons the dialog's icon shows on the screen, pixel for pixel on the
// dialog's own background (Other: none of them). Reads the screen: the dialog must be painted.
TDialogIcon IconShown(const TDialog& dialog);
std::ostream& operator<<(std::ostream& out, TDialogIcon icon);
