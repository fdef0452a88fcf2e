// Input as the keyboard and the mouse give it, through the system's input queue (SendInput):
// keys with the scan code, and the extended flag the navigation keys carry, of a real keyboard;
// characters no key of the layout gives, as an input method or a character map sends them; and
// clicks at a point of the screen. It says nothing of what the input is to do.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Events collected in order, then sent in one call (as fast as a machine types) or one at a time
// with a pause after each (as a person types).
class TInput {
public:
    TInput& Down(WORD vk);
    TInput& Up(WORD vk);
    // The key pressed and released.
    TInput& Key(WORD vk);
    // The key pressed while the modifier is held.
    TInput& Chord(WORD modifier, WORD vk);
    // The character as Unicode events: one UTF-16 unit, or the two of a surrogate pair.
    TInput& Character(char32_t c);
    // The pointer moved to the point; a button pressed, released, or both; and the pointer moved
    // to the point and there pressed and released.
    TInput& Move(POINT screen);
    TInput& ButtonDown(bool right = false);
    TInput& ButtonUp(bool right = false);
    TInput& Press(bool right = false);
    TInput& Click(POINT screen, bool right = false);

    std::size_t Size() const { return FEvents.size(); }
    // Sends every event in one input call and empties the list: how many the system took.
    UINT Send();
    // Sends the events one at a time, pausing pauseMs after each, and empties the list.
    void SendOneByOne(DWORD pauseMs);

private:
    std::vector<INPUT> FEvents;
};

// Input as a person makes it, one event at a time.
void Key(WORD vk);
void Chord(WORD modifier, WORD vk);
// Each character by its key: digits and letters (a letter's key without Shift).
void Type(const std::string& asciiDigitsAndLetters);
// A click at the point. A left click's button comes up only once the program under the pointer
// has taken the press, which a control shows by holding the mouse (a button or check box, a field,
// a list, the caption's buttons), and the next input waits until the release is taken too; a press
// or a release not taken is made again, and the log says so. (Not for a control that keeps the
// mouse once released, as an open list does.)
void ClickAt(POINT screen, bool right = false);
// A left double click, its first press taken as ClickAt's.
void DoubleClickAt(POINT screen);
