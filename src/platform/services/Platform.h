#pragma once
#include <functional>
#include <memory>

#include "platform/services/Clock.h"
#include "platform/services/HandlerBoundary.h"
#include "platform/services/PointerCounter.h"
#include "platform/services/Random.h"
#include "platform/services/Sound.h"
#include "platform/services/WindowQuery.h"

namespace folianto {

// The services the game takes from its surroundings, in one place. The game
// gets the real ones; tests get a virtual clock, recorded sound and a fake
// window query.
struct Platform {
    Clock& clock;
    Sound& sound;
    WindowQuery& windows;
    Random random;
    PointerCounter pointer;
    HandlerBoundary boundary;

    Platform(Clock& c, Sound& s, WindowQuery& w) : clock(c), sound(s), windows(w) {}

    // Ends the program with an exit code (tests write it down instead).
    std::function<void(int)> exitProgram;

    // Lets pending input and due timers run, as a handler in the middle of its
    // work expects.
    void processMessages();

    // The longest time between two presses that the window system still
    // takes for a double click, in milliseconds.
    int doubleClickIntervalMs() const;
};

}  // namespace folianto
