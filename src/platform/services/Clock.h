#pragma once
#include <QtGlobal>

namespace folianto {

class Timer;

// The time base the game's timers run on: the real one in the game, a
// virtual one in tests.
class Clock {
public:
    virtual ~Clock() = default;

    virtual qint64 nowMs() const = 0;

    // Starts a fresh period of `timer` with its current interval.
    virtual void arm(Timer& timer) = 0;
    // The timer fires no more until armed again.
    virtual void disarm(Timer& timer) = 0;
    // Lets the clock fire what is due now; called while pending messages run.
    virtual void fireDue() {}
};

}  // namespace folianto
