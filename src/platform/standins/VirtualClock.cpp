#include "platform/standins/VirtualClock.h"

#include "platform/services/Timer.h"

namespace folianto {

void VirtualClock::arm(Timer& timer) {
    due_[&timer] = now_ + timer.interval();
}

void VirtualClock::disarm(Timer& timer) {
    due_.erase(&timer);
}

qint64 VirtualClock::dueOf(const Timer& timer) const {
    auto it = due_.find(const_cast<Timer*>(&timer));
    return it == due_.end() ? -1 : it->second;
}

bool VirtualClock::fireNext(qint64 limit) {
    Timer* next = nullptr;
    qint64 when = 0;
    for (const auto& [timer, due] : due_) {
        if (due > limit) continue;
        if (!next || due < when || (due == when && timer->creationOrder() < next->creationOrder())) {
            next = timer;
            when = due;
        }
    }
    if (!next) return false;
    if (when > now_) now_ = when;
    // The next period starts now, before the handler runs, so a handler that
    // lets messages run cannot fire its own timer again.
    due_[next] = now_ + qMax(1, next->interval());
    next->fire();
    return true;
}

void VirtualClock::fireDue() {
    while (fireNext(now_)) {
    }
}

void VirtualClock::advance(qint64 ms) {
    const qint64 target = now_ + ms;
    while (fireNext(target)) {
    }
    if (now_ < target) now_ = target;
}

}  // namespace folianto
