#pragma once
#include <map>

#include "platform/services/Clock.h"

namespace folianto {

// A clock for tests: time stands still until advance() moves it, firing
// every due tick in time order (ties in the order the timers were made).
class VirtualClock : public Clock {
public:
    qint64 nowMs() const override { return now_; }
    void arm(Timer& timer) override;
    void disarm(Timer& timer) override;
    void fireDue() override;

    // Moves time on by `ms`, firing what falls due on the way.
    void advance(qint64 ms);
    // Moves time on by `ms` without firing anything (a blocking call that
    // takes that long, such as a sound played to its end).
    void pass(qint64 ms) { now_ += ms; }

    // When the timer fires next, or -1 while it is disarmed.
    qint64 dueOf(const Timer& timer) const;

private:
    // Fires the earliest timer due at or before `limit`; false if none.
    bool fireNext(qint64 limit);

    qint64 now_ = 0;
    std::map<Timer*, qint64> due_;
};

}  // namespace folianto
