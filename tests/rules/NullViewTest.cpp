// The game played by its rules alone, with a view that draws nothing: what
// the game shows lives in its state, and play is held and resumed from it.

#include <gtest/gtest.h>

#include "platform/services/KeyCodes.h"
#include "platform/services/WorkingFolder.h"
#include "support/NullGame.h"

namespace folianto {
namespace {

class NullViewTest : public testing::Test {
protected:
    NullViewTest() {
        setWorkingFolder(QStringLiteral(FOLIANTO_TEST_RUN_DIR));
        null.noticeShown = [this](const QString& message) { notices << message; };
        game.perform({Command::Start});
        clock.advance(500);
    }
    ~NullViewTest() override { setWorkingFolder(QString()); }

    GameState& s() { return game.state(); }

    // The hero on the shelf, still, and the adversaries far off.
    void standAtShelf(int shelf) {
        s().heroX = s().heroOldX = s().shelfX[shelf] + 20;
        s().heroY = s().heroOldY = s().shelfY[shelf] + 10;
        s().heroDX = s().heroDY = 0;
        s().ratX = s().ratOldX = s().ratY = s().ratOldY = 1990;
    }
    // Shelf 1 holds the book of `slot`, and only shelf 1 does.
    void shelfHolds(int slot) {
        for (int i = 1; i <= kShelfCount; ++i)
            if (s().shelfBook[i] == s().wantedBook(slot)) s().shelfBook[i] = kEmptyShelf;
        s().shelfBook[1] = s().wantedBook(slot);
    }
    void ctrl() { game.perform(Order::key(key::Ctrl, ShiftState{false, false, true})); }
    bool heroRuns() { return game.timers().bewegung.enabled(); }
    bool refreshRuns() { return game.timers().Timer2.enabled(); }
    bool adversariesRun() { return game.timers().Timer3.enabled(); }

    test::NullGame null;
    VirtualClock& clock = null.clock;
    RecordingSound& sound = null.sound;
    Platform& platform = null.platform;
    Game& game = null.game;
    QStringList notices;
};

TEST_F(NullViewTest, AGameIsSetUpAndPlaysWithNothingDrawn) {
    ASSERT_TRUE(game.context().running);
    EXPECT_TRUE(heroRuns() && refreshRuns() && adversariesRun());
    ASSERT_TRUE(s().worldLive.has_value());
    EXPECT_TRUE(s().worldLive->isNull()) << "a view that shows nothing needs no pictures of the library";
    for (int k = 1; k <= kWantedCount; ++k) {
        EXPECT_TRUE(s().bookOffered[k]);
        EXPECT_FALSE(s().coverOnFoundPage[k]);
    }
    s().heroDX = 5;
    const int x = s().heroX;
    clock.advance(105 * 4);
    EXPECT_EQ(s().heroX, x + 20);
    EXPECT_TRUE(notices.isEmpty()) << notices.join(", ").toStdString();
}

TEST_F(NullViewTest, AFoundBookIsAnnouncedThenMovesToTheFoundPageAndIsNoLongerOffered) {
    shelfHolds(4);
    standAtShelf(1);
    ctrl();
    EXPECT_EQ(s().wanted[4], kFound);
    EXPECT_EQ(s().shelfBook[1], kEmptyShelf);
    EXPECT_TRUE(s().coverOnFoundPage[4]);
    EXPECT_FALSE(s().bookOffered[4]);
    EXPECT_FALSE(s().announcing);
    EXPECT_TRUE(heroRuns() && refreshRuns() && adversariesRun());
    EXPECT_TRUE(sound.names().contains(QStringLiteral("gef.wav")));
}

TEST_F(NullViewTest, TheRatTakesAFoundBookBackToItsHomeOnTheOverview) {
    shelfHolds(7);
    standAtShelf(1);
    ctrl();
    ASSERT_TRUE(s().coverOnFoundPage[7]);
    // The rat at the hero: its next step catches him.
    s().ratX = s().ratOldX = s().heroOldX;
    s().ratY = s().ratOldY = s().heroOldY;
    platform.random.script({0});  // the first found book, the only one
    clock.advance(100);
    EXPECT_EQ(s().wanted[7], s().wantedCopy[7]);
    EXPECT_FALSE(s().coverOnFoundPage[7]);
    EXPECT_TRUE(s().bookOffered[7]);
}

TEST_F(NullViewTest, OverlaysHoldPlayAsTheirStateSays) {
    // The overview holds the figures and leaves the view live, until it has
    // closed again.
    game.perform({Command::ToggleBook});
    EXPECT_TRUE(s().overviewShown);
    EXPECT_FALSE(heroRuns() || adversariesRun());
    EXPECT_TRUE(refreshRuns());
    clock.advance(16 * 200);
    EXPECT_TRUE(s().headingsShown);
    EXPECT_EQ(s().overviewStep, 0);
    game.perform({Command::ToggleBook});
    clock.advance(15 * 200);
    EXPECT_FALSE(s().overviewShown);
    EXPECT_FALSE(s().headingsShown);
    EXPECT_TRUE(heroRuns() && refreshRuns() && adversariesRun());

    // The library map holds all three.
    game.perform({Command::ToggleMap});
    EXPECT_TRUE(s().libraryMapShown);
    EXPECT_FALSE(heroRuns() || refreshRuns() || adversariesRun());
    game.perform({Command::ToggleMap});
    EXPECT_FALSE(s().libraryMapShown);
    EXPECT_TRUE(heroRuns() && refreshRuns() && adversariesRun());
}

TEST_F(NullViewTest, ATerminalLocksItsPowerButtonOnceAMapIsBuilt) {
    s().computerX[1] = s().shelfX[1];
    s().computerY[1] = s().shelfY[1];
    for (int i = 1; i <= kShelfCount; ++i) s().shelfX[i] = s().shelfY[i] = -500;
    standAtShelf(1);
    s().heroX = s().heroOldX = s().computerX[1] + 20;
    s().heroY = s().heroOldY = s().computerY[1] + 10;
    platform.random.script({0});  // the computer answers
    ctrl();
    ASSERT_TRUE(s().terminal.open);
    EXPECT_FALSE(heroRuns() || refreshRuns() || adversariesRun());

    game.perform({Command::ChooseBook, 2});
    EXPECT_EQ(s().terminal.chosenBook, s().drawnBook(2));
    EXPECT_TRUE(s().terminal.mapShown);
    EXPECT_TRUE(s().terminal.powerLocked);
    game.perform({Command::Power});
    EXPECT_TRUE(s().terminal.open) << "\"Aus\" does nothing once the map is built";

    clock.advance(platform.doubleClickIntervalMs() + 1);
    game.perform({Command::PressSearchMap});
    EXPECT_FALSE(s().terminal.open);
    EXPECT_FALSE(s().terminal.mapShown);
    EXPECT_FALSE(s().terminal.powerLocked);
    EXPECT_TRUE(heroRuns() && refreshRuns() && adversariesRun());
}

TEST_F(NullViewTest, TheLastBookWinsAndClosingTheOverviewLeavesTheGame) {
    for (int k = 1; k <= kWantedCount - 1; ++k) s().wanted[k] = kFound;
    shelfHolds(kWantedCount);
    standAtShelf(1);
    ctrl();
    EXPECT_TRUE(s().won);
    EXPECT_TRUE(s().overviewShown);
    clock.advance(16 * 200);
    EXPECT_TRUE(sound.names().contains(QStringLiteral("Gewonnen.wav")));
    game.perform({Command::ToggleBook});
    clock.advance(15 * 200);
    EXPECT_FALSE(game.context().running);
    EXPECT_FALSE(s().overviewShown);
    EXPECT_FALSE(s().worldLive.has_value());
}

}  // namespace
}  // namespace folianto
