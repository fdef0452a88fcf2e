// What the desktop benchmark sees of a program on the X server: when its window is mapped and
// drawn, and when a key injected into the server shows up as new pixels in a given rectangle.
// Drawing is watched through the DAMAGE extension on the root window (it reports the pixels every
// window changes), keys are injected with XTEST, as a keyboard would send them.
#pragma once

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>

namespace bench {

using Clock = std::chrono::steady_clock;

struct Rect {
    int X = 0, Y = 0, Width = 0, Height = 0;
    bool Intersects(const Rect& r) const {
        return X < r.X + r.Width && r.X < X + Width && Y < r.Y + r.Height && r.Y < Y + Height;
    }
};

struct MappedWindow {
    xcb_window_t Id = 0;
    Rect Frame;  // on the screen
    Clock::time_point MappedAt;
};

class XProbe {
public:
    XProbe();
    ~XProbe();
    XProbe(const XProbe&) = delete;
    XProbe& operator=(const XProbe&) = delete;

    // Forgets every event so far: what follows belongs to the next program.
    void Drain();
    // The first top-level window at least minWidth x minHeight mapped from now on.
    std::optional<MappedWindow> AwaitMap(int minWidth, int minHeight, Clock::duration timeout);
    // The time of the last drawing inside `area` before it stays unchanged for `quiet`: the window
    // is then completely drawn. Nullopt if nothing is drawn before the timeout.
    std::optional<Clock::time_point> AwaitDrawn(const Rect& area, Clock::duration quiet, Clock::duration timeout);
    // Presses and releases the key for X keysym `keysym`; returns the moment the press was sent.
    Clock::time_point Tap(unsigned keysym);
    // The first drawing inside `area` from now on.
    std::optional<Clock::time_point> AwaitDrawing(const Rect& area, Clock::duration timeout);
    // Gives `window` the keyboard, as a window manager would, and clicks at (x, y) on the screen.
    void FocusAndClick(xcb_window_t window, int x, int y);
    // Waits until nothing is drawn inside `area` for `quiet` (or the timeout passes). A caret's
    // blink is no drawing here: a field with the focus would otherwise never be quiet for longer
    // than its caret's half-period.
    void AwaitQuiet(const Rect& area, Clock::duration quiet, Clock::duration timeout);
    // Waits until `window` is destroyed (its program has ended); false after the timeout.
    bool AwaitGone(xcb_window_t window, Clock::duration timeout);

private:
    // One event, or none before the deadline.
    xcb_generic_event_t* Next(Clock::time_point deadline);
    xcb_keycode_t KeycodeOf(unsigned keysym);
    // The last drawing inside `area` before `quiet` passes without one, counted from `last` (from
    // the first drawing when none is given); `last` again if nothing is drawn before the timeout.
    // With `caretIsQuiet`, a caret's blink does not count as drawing.
    std::optional<Clock::time_point> LastDrawing(const Rect& area, Clock::duration quiet, Clock::duration timeout,
                                                 std::optional<Clock::time_point> last, bool caretIsQuiet = false);
    // Whether `e` reports new pixels inside `area` (with `caretIsQuiet`, in a rectangle wider than
    // a caret, which is at most two pixels wide).
    bool DrawsInside(const xcb_generic_event_t* e, const Rect& area, bool caretIsQuiet = false) const;

    xcb_connection_t* FConnection = nullptr;
    xcb_window_t FRoot = 0;
    xcb_damage_damage_t FDamage = 0;
    uint8_t FDamageEvent = 0;
    std::map<unsigned, xcb_keycode_t> FKeycodes;
};

}  // namespace bench
