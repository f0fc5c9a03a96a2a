#pragma once
#include <QString>
#include <functional>

namespace folianto {

class Clock;

// A game timer: interval, enabled, a tag (the game uses it as a step
// counter) and one handler. Enabling a disabled timer starts a fresh period;
// changing the interval of an enabled timer restarts its period; a disabled
// timer never fires; a late timer fires once, never in a burst.
class Timer {
public:
    Timer(Clock& clock, QString name, int intervalMs, bool enabled);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const QString& name() const { return name_; }

    int interval() const { return interval_; }
    void setInterval(int ms);

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // What a tick runs. The owner wraps it in the handler boundary.
    void onTick(std::function<void()> handler) { handler_ = std::move(handler); }
    bool bound() const { return bool(handler_); }

    // Called by the clock when a period has passed. A timer that runs with no
    // handler bound is a fault of whoever made it (it would tick into
    // nothing): it throws std::logic_error naming itself.
    void fire();

    // Which timer was made first: ties of due ticks go in this order.
    quint64 creationOrder() const { return order_; }

private:
    Clock& clock_;
    QString name_;
    int interval_;
    bool enabled_ = false;
    int tag_ = 0;
    std::function<void()> handler_;
    quint64 order_;
};

}  // namespace folianto
