// Timers on the virtual clock: periods, enabling, interval changes, order.

#include <gtest/gtest.h>

#include <vector>

#include "platform/services/Timer.h"
#include "platform/standins/VirtualClock.h"

using namespace folianto;

namespace {

struct Ticks {
    std::vector<std::pair<QString, qint64>> seen;
    void watch(Timer& t, VirtualClock& clock) {
        t.onTick([this, &t, &clock] { seen.push_back({t.name(), clock.nowMs()}); });
    }
};

}  // namespace

TEST(Timer, FiresOncePerPeriodWhileEnabled) {
    VirtualClock clock;
    Timer t(clock, "t", 100, true);
    Ticks ticks;
    ticks.watch(t, clock);
    clock.advance(350);
    ASSERT_EQ(ticks.seen.size(), 3u);
    EXPECT_EQ(ticks.seen[0].second, 100);
    EXPECT_EQ(ticks.seen[2].second, 300);
    t.stop();
    clock.advance(1000);
    EXPECT_EQ(ticks.seen.size(), 3u) << "a disabled timer never fires";
}

TEST(Timer, EnablingStartsAFreshPeriod) {
    VirtualClock clock;
    Timer t(clock, "t", 100, false);
    Ticks ticks;
    ticks.watch(t, clock);
    clock.advance(250);
    t.start();
    t.start();  // already enabled: no new period
    clock.advance(99);
    EXPECT_TRUE(ticks.seen.empty());
    clock.advance(1);
    ASSERT_EQ(ticks.seen.size(), 1u);
    EXPECT_EQ(ticks.seen[0].second, 350);
}

TEST(Timer, ChangingTheIntervalInsideItsTickSetsTheNextGap) {
    // The title animation's way: 2000 ms to its first two ticks, then 200 ms.
    VirtualClock clock;
    Timer t(clock, "anim", 2000, true);
    std::vector<qint64> at;
    t.onTick([&] {
        at.push_back(clock.nowMs());
        t.setTag(t.tag() + 1);
        if (t.tag() == 2) t.setInterval(200);
    });
    clock.advance(4500);
    EXPECT_EQ(at, (std::vector<qint64>{2000, 4000, 4200, 4400}));
}

TEST(Timer, DueTicksFireInTimeOrderThenCreationOrder) {
    VirtualClock clock;
    Timer a(clock, "a", 100, true);
    Timer b(clock, "b", 50, true);
    Timer c(clock, "c", 100, true);
    Ticks ticks;
    ticks.watch(a, clock);
    ticks.watch(b, clock);
    ticks.watch(c, clock);
    clock.advance(100);
    std::vector<QString> order;
    for (auto& [name, when] : ticks.seen) order.push_back(name);
    EXPECT_EQ(order, (std::vector<QString>{"b", "a", "b", "c"}));
}

TEST(Timer, ALateTimerFiresOnceNotInABurst) {
    VirtualClock clock;
    Timer t(clock, "t", 100, true);
    Ticks ticks;
    ticks.watch(t, clock);
    clock.pass(1000);  // a blocking call took a second
    clock.fireDue();
    EXPECT_EQ(ticks.seen.size(), 1u);
    clock.advance(99);
    EXPECT_EQ(ticks.seen.size(), 1u);
    clock.advance(1);
    EXPECT_EQ(ticks.seen.size(), 2u);
}

TEST(Timer, AHandlerThatStopsItselfAndLetsMessagesRunIsNotFiredAgain) {
    VirtualClock clock;
    Timer t(clock, "t", 100, true);
    int fired = 0;
    t.onTick([&] {
        ++fired;
        t.stop();
        clock.fireDue();  // a message pump inside the handler
    });
    clock.advance(1000);
    EXPECT_EQ(fired, 1);
}
