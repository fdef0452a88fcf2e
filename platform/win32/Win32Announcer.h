// What the program says to a screen reader after an action of the player's, whichever control
// has the focus: a live region, the way Windows (8 and later) tells a reader of a change away
// from the focus. It is a static text in the window, with no extent, after every control (so that
// it names none of them, as a static before a field would); polite (its LiveSetting, set through
// the accessibility property service where the system has one), it is sent
// EVENT_OBJECT_LIVEREGIONCHANGED once its text is what is to be said, and a reader reads its name,
// which is that text. Windows 7 knows neither: the event reaches no one there. It says what it is
// given and decides nothing.
#pragma once

#include <windows.h>

#include <string>

struct IAccPropServices;

class TWin32Announcer {
public:
    explicit TWin32Announcer(HWND window);
    ~TWin32Announcer();
    TWin32Announcer(const TWin32Announcer&) = delete;
    TWin32Announcer& operator=(const TWin32Announcer&) = delete;

    void Say(const std::string& text);

private:
    HWND FRegion = nullptr;  // a child of the window, which destroys it
    HMODULE FOle = nullptr;
    bool FComStarted = false;
    IAccPropServices* FProperties = nullptr;
};
