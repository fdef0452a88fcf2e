// Plays the window model's actions on the running program as a user makes them: real key
// presses, clicks and pastes through the clipboard, batched into one input call per action, and
// reads back what the window shows in the model's terms. It decides nothing about what the
// program should do; the test compares what it reads with the model.
#pragma once

#include <string>
#include <vector>

#include "Calculator.h"
#include "model/WindowModel.h"

class TPlayer {
public:
    TPlayer(TProgram& program, const TCalculator& calc) : FProgram(program), FCalc(calc) {}

    // Performs the action, waits until the window shows `after` (or a timeout), and answers every
    // dialog it brings with Enter as it appears: the dialogs seen, in order.
    std::vector<model::Dialog> Play(const model::Action& a, const std::vector<model::Dialog>& expected,
                                    const model::Visible& after);
    // The texts, selections and check state, with the colours taken from `colours`: reading them
    // from the screen's pixels waits for a repaint, so that is done only when asked.
    model::Visible Shown(const model::Visible& colours) const;
    model::Visible ShownWithColours(const model::Visible& expected) const;
    // Picks the entry of a drop-down list with the mouse, as a user does: true once the list
    // closed on the click on its entry.
    bool Pick(const char* list, int index);

private:
    HWND Popup(const char* className, DWORD timeoutMs) const;
    void Focus(HWND control);
    // The caret at position, or the whole text selected, with the keys a user presses; returns
    // once the field shows it (or after three tries: the test then sees what the field shows).
    void Place(HWND edit, int position, bool whole);
    model::Dialog Answer(HWND dialog);
    model::Colour InkOf(HWND field) const;

    TProgram& FProgram;
    const TCalculator& FCalc;
};
