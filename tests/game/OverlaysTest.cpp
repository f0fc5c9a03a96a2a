// The library map, and play held exactly while something is shown over the
// library: the map, the book overview and a search terminal, opened and
// closed in any order.

#include <gtest/gtest.h>

#include <random>

#include "game/PlaySupport.h"
#include "render/ShelfMap.h"

namespace folianto::test {
namespace {

class OverlaysTest : public ::testing::Test {
protected:
    void SetUp() override {
        startGame(s);
        ASSERT_TRUE(s.game.context().running);
        clearLibrary(s);
        for (int k = 1; k <= 12; ++k) s.state().shelfBook[30 + k] = s.state().wantedBook(k);
        standHeroAt(s, 1000, 1000);
        s.state().computerX[1] = 960;  // under the hero
        s.state().computerY[1] = 950;
        rebuildWorld(s);
    }
    // What play should do with what is shown now.
    std::array<bool, 3> expectedTimers() {
        const bool book = s.shown("Panel1"), terminal = s.shown("comp"), map = s.shown("Panel5");
        const bool figures = !(book || terminal || map);
        return {figures, !(terminal || map), figures};
    }
    HeadlessSession s;
};

TEST_F(OverlaysTest, MinimapOpensTheMapOfTheShelvesAndHoldsPlayUntilClickedAgain) {
    GameState& g = s.state();
    g.shelfX[5] = 1000;  // a shelf in the middle of the library
    g.shelfY[5] = 1000;
    s.click("PaintBox1");
    EXPECT_TRUE(s.shown("Panel5"));
    EXPECT_EQ(playTimers(s), kAllHeld);
    const QImage& map = s.ui().PaintBox2->canvas();
    // Olive ground; the shelf at 1000 of 1999 lands at about 378 of 756 and
    // 228 of 456 on the map, in its own colours.
    EXPECT_EQ(map.pixelColor(100, 100), kShelfMapGround);
    EXPECT_EQ(map.pixelColor(756, 456), kShelfMapGround);
    const QPoint shelfOnMap(1 + (1000 + 65) * 756 / 1999, 1 + (1000 + 50) * 456 / 1999);
    EXPECT_NE(map.pixelColor(shelfOnMap), kShelfMapGround);
    // Neither the computer nor the hero is on it.
    EXPECT_EQ(map.pixelColor(1 + 1000 * 756 / 1999, 1 + 975 * 456 / 1999), kShelfMapGround);

    s.click("PaintBox1");
    EXPECT_FALSE(s.shown("Panel5"));
    EXPECT_EQ(playTimers(s), kAllRun);
}

TEST_F(OverlaysTest, DoorClickedWhileTheMapOpensLeavesWithPlayStopped) {
    atNextPumps(1, [this] { s.click("Image14"); });
    s.click("PaintBox1");
    EXPECT_FALSE(s.game.context().running);
    EXPECT_FALSE(s.shown("Panel5"));
    EXPECT_EQ(playTimers(s), kAllHeld);
}

// Any order of clicks on the minimap, the red book, a terminal's buttons,
// with Ctrl at a computer and time passing in between: play runs exactly
// when nothing is shown over it, and the view behind the overview alone
// stays live.
TEST_F(OverlaysTest, PlayIsHeldExactlyWhileSomethingIsShownOverIt) {
    s.state().haveChip = s.state().haveDriver = 1;  // the computer serves every time
    std::mt19937 rng(20261216);
    QStringList done;
    for (int step = 0; step < 400; ++step) {
        const bool terminal = s.shown("comp");
        switch (rng() % 6) {
        case 0:
            if (terminal) continue;  // the terminal's base covers the minimap
            s.click("PaintBox1");
            done << "map";
            break;
        case 1:
            s.click("Image13");
            done << "book";
            break;
        case 2: {
            const int ticks = 1 + int(rng() % 17);
            s.advance(ticks * 200);
            done << QStringLiteral("wait %1").arg(ticks);
            break;
        }
        case 3:
            s.random().script({0});
            pressCtrl(s);
            done << "ctrl";
            break;
        case 4:
            if (!terminal) continue;
            s.click("Shape3");
            done << "power";
            break;
        case 5:
            if (!terminal) continue;
            s.click("s2");
            clickMapLater(s);
            done << "choose, look and close";
            break;
        }
        ASSERT_EQ(playTimers(s), expectedTimers()) << done.join(", ").toStdString();
    }
}

}  // namespace
}  // namespace folianto::test
