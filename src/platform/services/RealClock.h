#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <memory>
#include <unordered_map>

#include "platform/services/Clock.h"

class QTimer;

namespace folianto {

// Timers on Qt's event loop, with precise Qt timers (coarse ones run late).
class RealClock : public Clock {
public:
    RealClock();
    ~RealClock() override;

    qint64 nowMs() const override { return elapsed_.elapsed(); }
    void arm(Timer& timer) override;
    void disarm(Timer& timer) override;

private:
    QElapsedTimer elapsed_;
    std::unordered_map<Timer*, std::unique_ptr<QTimer>> qtTimers_;
};

}  // namespace folianto
