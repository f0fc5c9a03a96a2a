// A game assembles itself: made, every timer of it is bound and its start
// values are set. A part used before the game has put it together says so
// instead of quietly doing nothing.

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/Game.h"
#include "game/Overview.h"
#include "platform/standins/VirtualClock.h"
#include "support/NullGame.h"

namespace folianto {
namespace {

TEST(Assembly, AGameMadeIsReadyToPlay) {
    test::NullGame null;
    GameTimers& t = null.game.timers();
    for (const Timer* timer : {&t.initializierung, &t.bewegung, &t.Timer2, &t.Timer3, &t.Timer1}) {
        EXPECT_TRUE(timer->bound()) << timer->name().toStdString();
        EXPECT_FALSE(timer->enabled()) << timer->name().toStdString();
    }
    EXPECT_EQ(null.game.state().ratSpeed, 10);
    EXPECT_EQ(null.game.state().slotPos[12], QPoint(240, 310));
    // The first command starts a game, with nothing else to do first.
    null.game.perform({Command::Start});
    null.clock.advance(500);
    EXPECT_TRUE(null.game.context().running);
}

TEST(Assembly, ATimerRunningWithNoHandlerSaysSo) {
    VirtualClock clock;
    Timer timer(clock, "Timer9", 100, true);
    try {
        clock.advance(100);
        FAIL() << "a timer with no handler ticked into nothing";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("Timer9"), std::string::npos) << e.what();
    }
}

// The overview of a won game leaves the game when it has closed; made alone,
// without the game that tells it how, it says so instead of staying shut on
// a game that never ends.
TEST(Assembly, AWonOverviewClosingBeforeTheGameIsAssembledSaysSo) {
    test::NullGame null;
    GameContext& ctx = null.game.context();
    Overview alone(ctx);
    ctx.running = true;
    ctx.state.won = true;
    ctx.state.overviewShown = true;
    alone.toggle();  // closing, from its last frame
    ctx.state.overviewStep = 1;
    EXPECT_THROW(alone.tick(), std::logic_error);
}

}  // namespace
}  // namespace folianto
