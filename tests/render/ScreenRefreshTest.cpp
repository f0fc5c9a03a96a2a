// The screen refresh: the viewport copy every tick, the 50-tick cycle, the
// world repaint every sixth cycle, shelf numbers only with the window.
#include <gtest/gtest.h>

#include "platform/services/Canvas.h"
#include "render/ScreenRefresh.h"
#include "render/World.h"
#include "support/HeadlessSession.h"

namespace folianto {
namespace {

using test::HeadlessSession;

const QColor kFloor(255, 255, 0);
const QColor kMarker(10, 200, 30);

// A session with plain world bitmaps and everything placed by hand.
struct RefreshSession : HeadlessSession {
    RefreshSession() {
        GameState& g = state();
        g.worldLive = makeBitmap(2000, 2000, kFloor);
        g.worldClean = makeBitmap(2000, 2000, kFloor);
        for (int i = 1; i <= 52; ++i) {
            g.shelfX[i] = 100;
            g.shelfY[i] = 100;
        }
        for (int i = 1; i <= 4; ++i) {
            g.computerX[i] = 600 + 150 * i;
            g.computerY[i] = 600;
            g.computerOn[i] = 1;
        }
        g.chipX[1] = g.chipY[1] = kPickedUp;
        g.driverX = g.driverY = kPickedUp;
    }
    void tick() { game.game().screenRefresh().tick(); }
    const QImage& screen() { return game.surface().image(); }
    QImage& world() { return *state().worldLive; }
};

struct CadenceCase {
    int ticks, cycles;             // before the tick
    int expectTicks, expectCycles;
    bool cycle, repaint;
};

class RefreshCadence : public testing::TestWithParam<CadenceCase> {};

TEST_P(RefreshCadence, CountsTicksAndCycles) {
    RefreshSession s;
    const CadenceCase c = GetParam();
    s.state().redrawTicks = c.ticks;
    s.state().redrawCycles = c.cycles;
    s.world().setPixelColor(1500, 1500, kMarker);  // gone only after a repaint
    const int asked = s.windows.timesAsked();
    s.tick();
    EXPECT_EQ(s.state().redrawTicks, c.expectTicks);
    EXPECT_EQ(s.state().redrawCycles, c.expectCycles);
    EXPECT_EQ(s.world().pixelColor(1500, 1500) != kMarker, c.repaint);
    EXPECT_EQ(s.windows.timesAsked() - asked, c.repaint ? 52 : 0);
    EXPECT_EQ(s.ui().PaintBox1->canvas().pixel(20, 20) != 0, c.cycle);  // the minimap is renewed
}

INSTANTIATE_TEST_SUITE_P(Table, RefreshCadence,
                         testing::Values(CadenceCase{1000, 0, 0, 1, true, false},  // a game's first tick
                                         CadenceCase{1000, 5, 0, 0, true, true},   // the carried-over phase
                                         CadenceCase{0, 3, 1, 3, false, false},
                                         CadenceCase{48, 2, 49, 2, false, false},
                                         CadenceCase{49, 2, 0, 3, true, false},
                                         CadenceCase{49, 5, 0, 0, true, true}));

TEST(Refresh, SixthCycleRepaintsAcross300Ticks) {
    RefreshSession s;
    s.state().redrawTicks = 1000;
    s.state().redrawCycles = 0;
    int repaints = 0;
    for (int tick = 1; tick <= 301; ++tick) {
        const int asked = s.windows.timesAsked();
        s.tick();
        if (s.windows.timesAsked() != asked) {
            ++repaints;
            EXPECT_EQ(tick, 251) << "the sixth cycle tick comes 250 ticks after the first";
        }
    }
    EXPECT_EQ(repaints, 1);
}

TEST(Refresh, CopiesTheViewportOnly) {
    RefreshSession s;
    s.state().viewLeft = 1215;
    s.state().viewTop = 1451;
    s.world().setPixelColor(1215, 1451, kMarker);
    s.world().setPixelColor(1999, 1926, kMarker);  // the view's last pixel
    s.world().setPixelColor(1500, 1927, kMarker);  // one row below the view
    s.tick();
    EXPECT_EQ(s.screen().pixelColor(0, 0), kMarker);
    EXPECT_EQ(s.screen().pixelColor(784, 475), kMarker);
    EXPECT_EQ(s.screen().pixelColor(100, 200), kFloor);
    EXPECT_EQ(s.screen().pixelColor(285, 476), QColor(Qt::black));  // under the control bar: not drawn
}

TEST(Refresh, DoesNothingWithoutALiveWorld) {
    RefreshSession s;
    s.state().worldLive.reset();
    s.state().redrawTicks = 1000;
    s.tick();
    EXPECT_EQ(s.state().redrawTicks, 1000);
    EXPECT_EQ(s.screen().pixelColor(0, 0), QColor(Qt::black));
}

TEST(Refresh, UsedUpComputersAreDrawnDark) {
    RefreshSession s;
    s.state().computerOn[2] = 2;
    s.state().redrawTicks = 49;
    s.tick();
    QImage lit = makeBitmap(100, 100, kFloor), dark = makeBitmap(100, 100, kFloor);
    s.game.context().sprites.ImageList3.draw(lit, 0, 0, 0);
    s.game.context().sprites.ImageList3.draw(dark, 1, 0, 0);
    ASSERT_NE(lit, dark);
    EXPECT_EQ(s.world().copy(750, 600, 100, 100), lit);
    EXPECT_EQ(s.world().copy(900, 600, 100, 100), dark);
}

// Shelf numbers are written only while a window of that class exists; 52's
// too, where no shelf is drawn.
TEST(Refresh, ShelfNumbersOnlyWithTheWindow) {
    for (bool window : {false, true}) {
        RefreshSession s;
        if (window) s.windows.add(QStringLiteral("TAppBuilder"));
        s.state().shelfX[52] = 1500;
        s.state().shelfY[52] = 300;
        s.game.game().world().repaint();
        const QImage spot = s.world().copy(1500, 300, 16, 12);
        EXPECT_EQ(spot == makeBitmap(16, 12, kFloor), !window) << (window ? "with" : "without") << " the window";
        EXPECT_EQ(s.windows.timesAsked(), 52);
    }
}

TEST(Refresh, RepaintCoversPickedUpItemsAndDrawsTheRest) {
    RefreshSession s;
    s.state().chipX[1] = 1000;
    s.state().chipY[1] = 1200;
    s.game.game().world().repaint();
    QImage chip = makeBitmap(34, 34, kFloor);
    s.game.context().sprites.ImageList1.draw(chip, 6, 0, 0);
    EXPECT_EQ(s.world().copy(1000, 1200, 34, 34), chip);

    s.state().chipX[1] = s.state().chipY[1] = kPickedUp;
    s.game.game().world().repaint();
    EXPECT_EQ(s.world().copy(1000, 1200, 34, 34), makeBitmap(34, 34, kFloor));
}

}  // namespace
}  // namespace folianto
