#pragma once

struct wl_display;
struct wl_event_queue;

namespace folianto {

// While one lives, Qt's Wayland client reads nothing from the compositor:
// its event threads wait until it is gone, and no event of the compositor's
// is handled in between. Off Wayland it does nothing.
//
// Qt 6.4's Wayland client destroys a window's request for the compositor's
// answer to its last frame both where it takes the window down and where the
// answer comes in, on its own event thread, without a lock between the two.
// A window going makes the compositor draw the screen anew and answer just
// then, and libwayland aborts the program on the second destruction
// (wl_proxy_unref: refcount > 0): a desktop would report a crash. With the
// events held while a window is taken down, the answer is read only after
// the request is gone, and libwayland passes it over.
class WaylandEventsHeld {
public:
    WaylandEventsHeld();
    ~WaylandEventsHeld();
    WaylandEventsHeld(const WaylandEventsHeld&) = delete;
    WaylandEventsHeld& operator=(const WaylandEventsHeld&) = delete;

    // Whether the events are held (the program runs on Wayland).
    bool holding() const { return queue_ != nullptr; }

private:
    wl_display* display_ = nullptr;
    wl_event_queue* queue_ = nullptr;  // an empty queue of our own, to prepare a read on
};

}  // namespace folianto
