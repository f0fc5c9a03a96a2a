// The bookworms, the reading rat and the wanted-book guarantee in a running
// game, on the adversaries' and the refresh's own ticks.

#include <gtest/gtest.h>

#include "game/PlaySupport.h"
#include "platform/controls/WindowCaption.h"
#include "platform/controls/ListBox.h"

namespace folianto::test {
namespace {

class AdversariesTest : public ::testing::Test {
protected:
    void SetUp() override {
        startGame(s);
        ASSERT_TRUE(s.game.context().running);
        clearLibrary(s);
        // Every wanted book stands in a shelf of its own, off the worms' ways,
        // so the guarantee has nothing to do.
        for (int k = 1; k <= 12; ++k) g().shelfBook[30 + k] = g().wantedBook(k);
        standHeroAt(s, 1000, 1000);
        rebuildWorld(s);
        // Worms and rat far apart from everything, their goals far away.
        placeWorm(1, 100, 1500, 100, 1900);
        placeWorm(2, 1500, 100, 1900, 100);
        placeRat(1800, 1800);
        g().wormBook[1] = g().wormBook[2] = 0;
        g().wormLastShelf[1] = g().wormLastShelf[2] = 0;
        s.ui().ListBox6->clear();
        s.sound.clear();
        setWindowCaption(s.game, "Form1");
        // The first refresh tick of a game is a cycle tick: have it behind us.
        s.advance(100);
        ASSERT_EQ(s.random().scriptedLeft(), 0u);
    }
    GameState& g() { return s.state(); }
    void placeWorm(int w, int x, int y, int goalX, int goalY) {
        g().wormX[w] = g().wormOldX[w] = x;
        g().wormY[w] = g().wormOldY[w] = y;
        g().wormGoalX[w] = goalX;
        g().wormGoalY[w] = goalY;
    }
    void placeRat(int x, int y) {
        g().ratX = g().ratOldX = x;
        g().ratY = g().ratOldY = y;
    }
    void placeShelf(int i, int x, int y, int book) {
        g().shelfX[i] = x;
        g().shelfY[i] = y;
        g().shelfBook[i] = book;
    }
    // One tick of the adversaries' timer (the refresh and the hero wait).
    void adversariesTick() {
        s.timers().Timer2.stop();
        s.timers().bewegung.stop();
        s.advance(100);
        s.timers().Timer2.start();
        s.timers().bewegung.start();
    }
    QStringList log() { return s.ui().ListBox6->lines(); }

    HeadlessSession s;
};

TEST_F(AdversariesTest, WormReachingItsGoalDrawsTheNextAndTwoShelvesSwap) {
    placeWorm(1, 100, 1500, 105, 1510);
    g().shelfBook[3] = 333;
    g().shelfBook[8] = 888;
    s.random().script({700, 900, 2, 7});  // goal x, goal y, shelves 3 and 8
    adversariesTick();
    EXPECT_EQ(s.random().scriptedLeft(), 0u);
    EXPECT_EQ(QPoint(g().wormGoalX[1], g().wormGoalY[1]), QPoint(700, 900));
    EXPECT_EQ(windowCaption(s.game), "700:900");
    EXPECT_EQ(g().shelfBook[3], 888);
    EXPECT_EQ(g().shelfBook[8], 333);
    // Drawn where it was, it steps toward the new goal: 600 right, 600 up.
    EXPECT_EQ(QPoint(g().wormOldX[1], g().wormOldY[1]), QPoint(100, 1500));
    EXPECT_EQ(QPoint(g().wormX[1], g().wormY[1]), QPoint(105, 1495));
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(AdversariesTest, WormOverTwoShelvesSwapsWithBothEveryTickLowerFirst) {
    placeWorm(1, 500, 500, 500, 1900);
    placeShelf(4, 470, 470, 444);
    placeShelf(6, 520, 520, 666);
    adversariesTick();
    EXPECT_EQ(log(), (QStringList{"Nehme:444  gebe:0 Name: Wurm 1", "Nehme:666  gebe:444 Name: Wurm 1"}));
    EXPECT_EQ(g().shelfBook[4], 0);  // the first game's worms carry nothing
    EXPECT_EQ(g().shelfBook[6], 444);
    EXPECT_EQ(g().wormBook[1], 666);
    EXPECT_EQ(g().wormLastShelf[1], 6);
    adversariesTick();  // still over both
    EXPECT_EQ(log().mid(2), (QStringList{"Nehme:0  gebe:666 Name: Wurm 1", "Nehme:444  gebe:0 Name: Wurm 1"}));
}

TEST_F(AdversariesTest, WormOverOneShelfSwapsOnceUntilItHasSwappedElsewhere) {
    placeWorm(2, 500, 500, 500, 1900);
    placeShelf(7, 470, 470, kEmptyShelf);
    g().wormBook[2] = 123;
    adversariesTick();
    adversariesTick();
    adversariesTick();
    EXPECT_EQ(log(), QStringList{"   Nehme:888  gebe:123 Name: Wurm 2"});
    EXPECT_EQ(g().shelfBook[7], 123);
    EXPECT_EQ(g().wormLastShelf[2], 7);
}

TEST_F(AdversariesTest, BothWormsOverOneShelfSwapWormOneFirst) {
    placeWorm(1, 500, 500, 500, 1900);
    placeWorm(2, 510, 510, 510, 1900);
    placeShelf(5, 480, 480, 555);
    g().wormBook[1] = 111;
    g().wormBook[2] = 222;
    adversariesTick();
    EXPECT_EQ(log(), (QStringList{"Nehme:555  gebe:111 Name: Wurm 1", "   Nehme:111  gebe:222 Name: Wurm 2"}));
    EXPECT_EQ(g().shelfBook[5], 222);
}

TEST_F(AdversariesTest, WormsAreDrawnAndTakenAwayAgain) {
    placeWorm(1, 300, 300, 300, 1900);
    adversariesTick();
    const QImage worm = s.game.context().sprites.ImageList1.frame(4);
    QImage expected = g().worldClean->copy(300, 300, 34, 34);
    s.game.context().sprites.ImageList1.draw(expected, 4, 0, 0);
    EXPECT_EQ(g().worldLive->copy(300, 300, 34, 34), expected);
    adversariesTick();  // drawn 5 lower, the floor back above it
    EXPECT_EQ(g().worldLive->copy(300, 300, 34, 5), g().worldClean->copy(300, 300, 34, 5));
}

struct CatchCase {
    QPoint rat;
    bool caught;
};

class RatCatchInPlay : public AdversariesTest, public testing::WithParamInterface<CatchCase> {};

// The hero is drawn at (1000, 1000).
TEST_P(RatCatchInPlay, AtTheLimitsAndOnePixelOutside) {
    const CatchCase c = GetParam();
    placeRat(c.rat.x(), c.rat.y());
    s.random().script({0, 1, 2});  // slot 1, then the rat's new place (1, 2)
    adversariesTick();
    EXPECT_EQ(s.soundNames().contains("ratte.wav"), c.caught);
    EXPECT_EQ(s.random().scriptedLeft(), c.caught ? 0u : 3u);
}

INSTANTIATE_TEST_SUITE_P(Limits, RatCatchInPlay,
                         testing::Values(CatchCase{{941, 941}, true}, CatchCase{{940, 970}, false},
                                         CatchCase{{1029, 1029}, true}, CatchCase{{1000, 1030}, false}));

TEST_F(AdversariesTest, RatChasesWhereTheHeroIsDrawnAtTheChosenPace) {
    g().ratSpeed = 15;
    placeRat(500, 980);
    adversariesTick();
    EXPECT_EQ(QPoint(g().ratGoalX, g().ratGoalY), QPoint(1000, 1000));
    EXPECT_EQ(QPoint(g().ratX, g().ratY), QPoint(515, 980));
}

TEST_F(AdversariesTest, StealTakesBackAFoundBookAndPutsItIntoTheEmptyShelves) {
    // Books 3 and 7 found with Ctrl, from shelves under the hero.
    placeShelf(1, 960, 950, g().wantedBook(3));
    placeShelf(2, 980, 960, g().wantedBook(7));
    const int stolen = g().wantedBook(3);
    pressCtrl(s);
    ASSERT_EQ(g().wanted[3], kFound);
    ASSERT_EQ(g().wanted[7], kFound);
    ASSERT_TRUE(s.ui().s3->isHidden());
    g().shelfBook[20] = 0;  // a shelf a worm left holding nothing
    g().shelfBook[21] = 321;
    s.sound.clear();

    placeRat(970, 970);
    s.random().script({4, 2, 1234, 56});  // slot 5 (not found), slot 3 (found); the new place
    adversariesTick();

    EXPECT_EQ(s.soundNames(), QStringList{"ratte.wav"});
    EXPECT_EQ(s.sound.log()[0].mode, PlayMode::Async);
    EXPECT_EQ(g().wanted[3], g().wantedCopy[3]);
    EXPECT_EQ(g().wanted[7], kFound);
    for (int k : {1, 2, 20}) EXPECT_EQ(g().shelfBook[k], stolen) << k;
    for (int k : {3, 19, 51}) EXPECT_EQ(g().shelfBook[k], stolen) << k;  // every empty shelf
    EXPECT_EQ(g().shelfBook[21], 321);
    EXPECT_FALSE(s.ui().s3->isHidden());
    EXPECT_TRUE(s.ui().s7->isHidden());
    EXPECT_EQ(s.ui().Image3->pos(), g().slotPos[3]);
    EXPECT_EQ(s.ui().Image7->pos(), g().slotPos[7] + QPoint(290, 0));
    // Placed anew, it steps from there toward the hero.
    EXPECT_EQ(QPoint(g().ratX, g().ratY), QPoint(1234, 56 + 10));
}

TEST_F(AdversariesTest, StealWithOnlyTheTwelfthFoundTakesNothingBack) {
    placeShelf(1, 960, 950, g().wantedBook(12));
    pressCtrl(s);
    ASSERT_EQ(g().wanted[12], kFound);
    const int stillWanted = g().wantedBook(5);
    std::vector<int> draws(250, 4);  // slot 5 every time
    draws.push_back(1500);
    draws.push_back(1500);
    s.random().script(draws);
    placeRat(970, 970);
    adversariesTick();
    EXPECT_EQ(s.random().scriptedLeft(), 0u);
    EXPECT_TRUE(s.soundNames().contains("ratte.wav"));
    EXPECT_EQ(g().wanted[12], kFound);
    EXPECT_EQ(g().shelfBook[1], stillWanted);  // the empty shelf got slot 5's book
    EXPECT_TRUE(s.ui().s12->isHidden());
    EXPECT_EQ(s.ui().Image12->pos(), g().slotPos[12] + QPoint(290, 0));
}

TEST_F(AdversariesTest, StealWithoutTheCoverReportsItAndTheRatStaysPut) {
    placeShelf(1, 960, 950, g().wantedBook(4));
    pressCtrl(s);
    s.ui().Image4->setObjectName("Umschlag4");
    placeRat(970, 970);
    s.random().script({3});
    adversariesTick();
    EXPECT_EQ(s.errorNotice(), "Ratten fehler 5");
    EXPECT_EQ(g().wanted[4], g().wantedCopy[4]);
    EXPECT_FALSE(s.ui().s4->isHidden());
    EXPECT_EQ(QPoint(g().ratOldX, g().ratOldY), QPoint(970, 970));  // not placed anew
}

TEST_F(AdversariesTest, GuaranteePutsBackABookNoShelfOrWormHolds) {
    // Slot 3's only copy is with worm 1.
    const int book = g().wantedBook(3);
    g().shelfBook[33] = kEmptyShelf;
    g().wormBook[1] = book;
    g().redrawTicks = 49;
    s.advance(100);  // a cycle tick: present, nothing happens
    EXPECT_EQ(g().shelfBook[33], kEmptyShelf);
    // The worm drops it somewhere it is lost.
    g().wormBook[1] = 999999;
    g().redrawTicks = 49;
    s.random().script({9});
    s.advance(100);
    EXPECT_EQ(s.random().scriptedLeft(), 0u);
    EXPECT_EQ(g().shelfBook[10], book);
}

TEST_F(AdversariesTest, GuaranteeRunsBehindTheOpenOverview) {
    s.click("Image13");
    s.advance(16 * 200);
    g().shelfBook[35] = kEmptyShelf;  // slot 5's only copy gone
    g().redrawTicks = 49;
    s.random().script({0});
    s.advance(100);
    EXPECT_EQ(g().shelfBook[1], g().wantedBook(5));
}

}  // namespace
}  // namespace folianto::test
