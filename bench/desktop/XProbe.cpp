/*
 * Turns the X server's event stream into waits with deadlines. The constructor subscribes once, on
 * the root window, to window events and raw drawing reports; the waits then read the one shared
 * queue through Next and discard what they don't look for. So the order of calls matters: an event
 * consumed by one wait is gone for the next, and one left over can satisfy it. Times are taken
 * from the local steady clock when an event is read, not from the server's timestamps.
 */
#include "XProbe.h"

#include <poll.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace bench {

namespace {

// xcb allocates replies and events with malloc, so they must go back through free, not delete.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

}  // namespace

XProbe::XProbe() {
    FConnection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(FConnection)) throw std::runtime_error("cannot connect to the X server");
    FRoot = xcb_setup_roots_iterator(xcb_get_setup(FConnection)).data->root;
    // Extension data belongs to the connection's cache and must not be freed, unlike the replies
    // held in Reply.
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(FConnection, &xcb_damage_id);
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(FConnection, &xcb_test_id);
    if (!damage || !damage->present || !xtest || !xtest->present)
        throw std::runtime_error("the X server has no DAMAGE or no XTEST extension");
    // The server assigns event codes when it loads extensions, so the code is known only at run
    // time.
    FDamageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
    // DAMAGE expects the version to be negotiated before its other requests; the answer itself is
    // not used.
    Reply<xcb_damage_query_version_reply_t>(
        xcb_damage_query_version_reply(FConnection, xcb_damage_query_version(FConnection, 1, 1), nullptr));
    // On the root this mask delivers the map and destroy events of top-level windows, which
    // AwaitMap and AwaitGone depend on.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(FConnection, FRoot, XCB_CW_EVENT_MASK, &mask);
    FDamage = xcb_generate_id(FConnection);
    // At the raw level each drawing operation is reported, with no need to subtract the damage
    // already seen before more arrives.
    xcb_damage_create(FConnection, FDamage, FRoot, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(FConnection);
}

XProbe::~XProbe() {
    xcb_damage_destroy(FConnection, FDamage);
    xcb_disconnect(FConnection);
}

bool XProbe::DrawsInside(const xcb_generic_event_t* e, const Rect& area, bool caretIsQuiet) const {
    // The top bit only marks events sent by another client, so it is masked off before comparing.
    if ((e->response_type & 0x7f) != FDamageEvent) return false;
    const auto& r = reinterpret_cast<const xcb_damage_notify_event_t*>(e)->area;
    if (caretIsQuiet && r.width <= 2) return false;
    return area.Intersects(Rect{r.x, r.y, r.width, r.height});
}

// The caller owns the returned event. Queued events are handed out even after the deadline has
// passed, since the queue is looked at first.
xcb_generic_event_t* XProbe::Next(Clock::time_point deadline) {
    for (;;) {
        if (xcb_generic_event_t* e = xcb_poll_for_event(FConnection)) return e;
        if (xcb_connection_has_error(FConnection)) throw std::runtime_error("lost the X server");
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left < 0) return nullptr;
        pollfd p{xcb_get_file_descriptor(FConnection), POLLIN, 0};
        // The remaining time was cut to whole milliseconds: with 0.4 ms left it is 0, and the
        // added 1 makes poll sleep instead of spinning.
        poll(&p, 1, static_cast<int>(left) + 1);
    }
}

void XProbe::Drain() {
    // A round trip: every event the server sent before it has arrived.
    Reply<xcb_get_input_focus_reply_t>(
        xcb_get_input_focus_reply(FConnection, xcb_get_input_focus(FConnection), nullptr));
    while (xcb_generic_event_t* e = xcb_poll_for_event(FConnection)) std::free(e);
}

std::optional<MappedWindow> XProbe::AwaitMap(int minWidth, int minHeight, Clock::duration timeout) {
    const auto deadline = Clock::now() + timeout;
    while (xcb_generic_event_t* e = Next(deadline)) {
        Reply<xcb_generic_event_t> event(e);
        if ((e->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
        // Read before the geometry request, so that its round trip doesn't count towards the
        // mapping time.
        const auto at = Clock::now();
        const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(e);
        Reply<xcb_get_geometry_reply_t> g(
            xcb_get_geometry_reply(FConnection, xcb_get_geometry(FConnection, map->window), nullptr));
        // A window destroyed in the meantime gives no geometry and is skipped, like one that is
        // too small.
        if (!g || g->width < minWidth || g->height < minHeight) continue;
        return MappedWindow{map->window, Rect{g->x, g->y, g->width, g->height}, at};
    }
    return std::nullopt;
}

std::optional<Clock::time_point> XProbe::LastDrawing(const Rect& area, Clock::duration quiet, Clock::duration timeout,
                                                     std::optional<Clock::time_point> last, bool caretIsQuiet) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        // Each drawing moves the end of the wait. With `quiet` at 200 ms and drawings at 0 and 150
        // ms, the wait ends at 350 ms and returns 150. Before the first drawing only the overall
        // deadline applies. If drawing never pauses, that deadline ends the wait and the latest
        // drawing is still returned.
        xcb_generic_event_t* e = Next(last ? std::min(deadline, *last + quiet) : deadline);
        if (!e) return last;
        Reply<xcb_generic_event_t> event(e);
        if (DrawsInside(e, area, caretIsQuiet)) last = Clock::now();
    }
}

std::optional<Clock::time_point> XProbe::AwaitDrawn(const Rect& area, Clock::duration quiet, Clock::duration timeout) {
    return LastDrawing(area, quiet, timeout, std::nullopt);
}

// Drawing events already queued count too, so let the area become quiet before sending the key to
// be timed.
std::optional<Clock::time_point> XProbe::AwaitDrawing(const Rect& area, Clock::duration timeout) {
    const auto deadline = Clock::now() + timeout;
    while (xcb_generic_event_t* e = Next(deadline)) {
        Reply<xcb_generic_event_t> event(e);
        if (DrawsInside(e, area)) return Clock::now();
    }
    return std::nullopt;
}

void XProbe::AwaitQuiet(const Rect& area, Clock::duration quiet, Clock::duration timeout) {
    // Counting from now lets an area that is never drawn end the wait after `quiet` rather than
    // after the full timeout.
    LastDrawing(area, quiet, timeout, Clock::now(), true);
}

bool XProbe::AwaitGone(xcb_window_t window, Clock::duration timeout) {
    const auto deadline = Clock::now() + timeout;
    while (xcb_generic_event_t* e = Next(deadline)) {
        Reply<xcb_generic_event_t> event(e);
        if ((e->response_type & 0x7f) == XCB_DESTROY_NOTIFY &&
            reinterpret_cast<xcb_destroy_notify_event_t*>(e)->window == window)
            return true;
    }
    return false;
}

xcb_keycode_t XProbe::KeycodeOf(unsigned keysym) {
    if (auto known = FKeycodes.find(keysym); known != FKeycodes.end()) return known->second;
    const xcb_setup_t* setup = xcb_get_setup(FConnection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    Reply<xcb_get_keyboard_mapping_reply_t> map(xcb_get_keyboard_mapping_reply(
        FConnection, xcb_get_keyboard_mapping(FConnection, setup->min_keycode, static_cast<uint8_t>(count)), nullptr));
    if (!map) throw std::runtime_error("cannot read the keyboard mapping");
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    const int per = map->keysyms_per_keycode;
    // The table holds `per` keysyms for each keycode in turn. With `per` 7 and a lowest keycode of
    // 8, a match at index 16 is k = 2, i = 2, hence keycode 10.
    for (int k = 0; k < count; ++k)
        for (int i = 0; i < per; ++i)
            if (syms[k * per + i] == keysym)
                return FKeycodes[keysym] = static_cast<xcb_keycode_t>(setup->min_keycode + k);
    throw std::runtime_error("no key for keysym " + std::to_string(keysym));
}

Clock::time_point XProbe::Tap(unsigned keysym) {
    const xcb_keycode_t key = KeycodeOf(keysym);
    // Taken after the lookup, whose first call for a keysym makes a round trip that would
    // otherwise be timed.
    const auto at = Clock::now();
    xcb_test_fake_input(FConnection, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(FConnection, XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // xcb buffers requests; without the flush the key could stay in the client while the caller
    // waits for its effect.
    xcb_flush(FConnection);
    return at;
}

void XProbe::FocusAndClick(xcb_window_t window, int x, int y) {
    xcb_set_input_focus(FConnection, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    // The button events carry no position and act where the pointer is, so the move must come
    // first.
    xcb_test_fake_input(FConnection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, FRoot, static_cast<int16_t>(x),
                        static_cast<int16_t>(y), 0);
    xcb_test_fake_input(FConnection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(FConnection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(FConnection);
}

}  // namespace bench
