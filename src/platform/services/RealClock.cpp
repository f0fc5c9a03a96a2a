#include "platform/services/RealClock.h"

#include <QTimer>

#include "platform/services/Timer.h"

namespace folianto {

RealClock::RealClock() {
    elapsed_.start();
}

RealClock::~RealClock() = default;

void RealClock::arm(Timer& timer) {
    auto& slot = qtTimers_[&timer];
    if (!slot) {
        slot = std::make_unique<QTimer>();
        slot->setTimerType(Qt::PreciseTimer);
        QObject::connect(slot.get(), &QTimer::timeout, [&timer] { timer.fire(); });
    }
    slot->start(timer.interval());
}

void RealClock::disarm(Timer& timer) {
    auto it = qtTimers_.find(&timer);
    if (it != qtTimers_.end()) it->second->stop();
}

}  // namespace folianto
