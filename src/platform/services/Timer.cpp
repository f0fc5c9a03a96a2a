#include "platform/services/Timer.h"

#include <atomic>
#include <stdexcept>

#include "platform/services/Clock.h"

namespace folianto {

namespace {
std::atomic<quint64> nextOrder{0};
}

Timer::Timer(Clock& clock, QString name, int intervalMs, bool enabled)
    : clock_(clock), name_(std::move(name)), interval_(intervalMs), order_(nextOrder++) {
    setEnabled(enabled);
}

Timer::~Timer() {
    clock_.disarm(*this);
}

void Timer::setInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    if (enabled_) clock_.arm(*this);
}

void Timer::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (enabled_)
        clock_.arm(*this);
    else
        clock_.disarm(*this);
}

void Timer::fire() {
    if (!enabled_) return;
    if (!handler_)
        throw std::logic_error("the timer " + name_.toStdString() + " runs with no handler bound to it");
    handler_();
}

}  // namespace folianto
