// The arithmetic of the bookworms, the rat and the wanted-book guarantee.
#include <gtest/gtest.h>

#include <functional>

#include "game/AdversaryRules.h"
#include "support/ScriptedDraws.h"

namespace folianto {
namespace {

using test::ScriptedDraws;

struct StepCase {
    QPoint at, goal;
    int pace;
    QPoint expected;
};

class StepToward : public testing::TestWithParam<StepCase> {};

TEST_P(StepToward, MovesAlongTheFartherAxisAndOnBothOnATie) {
    const StepCase c = GetParam();
    EXPECT_EQ(stepToward(c.at, c.goal, c.pace), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StepToward,
    testing::Values(StepCase{{0, 0}, {50, 50}, 5, {5, 5}},         // tie: both axes
                    StepCase{{0, 0}, {0, 40}, 5, {0, 5}},          // only down
                    StepCase{{500, 500}, {480, 500}, 5, {495, 500}},
                    StepCase{{0, 0}, {100, 30}, 10, {10, 0}},      // the rat at "Normal"
                    StepCase{{0, 0}, {100, 100}, 10, {10, 10}},
                    StepCase{{200, 300}, {100, 290}, 15, {185, 300}},
                    StepCase{{200, 300}, {195, 400}, 5, {200, 305}},
                    StepCase{{50, 50}, {50, 50}, 5, {45, 45}}));  // on the goal: up and left

TEST(WormGoal, IsReachedWhenItsBoxOverlapsTheTenPixelSquare) {
    EXPECT_TRUE(wormReachedGoal({100, 1500}, {105, 1510}));
    // Walking left toward (480, 500): at 490 not yet, at 485 there.
    EXPECT_FALSE(wormReachedGoal({490, 500}, {480, 500}));
    EXPECT_TRUE(wormReachedGoal({485, 500}, {480, 500}));
    EXPECT_FALSE(wormReachedGoal({446, 500}, {480, 500}));  // its right edge on the goal's left
    EXPECT_TRUE(wormReachedGoal({447, 500}, {480, 500}));
    EXPECT_FALSE(wormReachedGoal({480, 466}, {480, 500}));
    EXPECT_TRUE(wormReachedGoal({480, 467}, {480, 500}));
}

TEST(WormOverShelf, CountsTheWholeShelfBoxStrictly) {
    const QPoint shelf(500, 400);
    EXPECT_FALSE(wormOverShelf({466, 420}, shelf));
    EXPECT_TRUE(wormOverShelf({467, 420}, shelf));
    EXPECT_TRUE(wormOverShelf({629, 420}, shelf));
    EXPECT_FALSE(wormOverShelf({630, 420}, shelf));
    EXPECT_FALSE(wormOverShelf({550, 500}, shelf));
    EXPECT_TRUE(wormOverShelf({550, 499}, shelf));
}

struct CatchCase {
    QPoint rat;
    bool caught;
};

class RatCatch : public testing::TestWithParam<CatchCase> {};

// The hero drawn at (100, 100): caught while -30 < ex < 60 and -30 < ey < 60.
TEST_P(RatCatch, AtTheLimits) {
    const CatchCase c = GetParam();
    EXPECT_EQ(ratCatches(c.rat, {100, 100}), c.caught) << c.rat.x() << "," << c.rat.y();
}

INSTANTIATE_TEST_SUITE_P(Limits, RatCatch,
                         testing::Values(CatchCase{{71, 71}, true},     // ex = ey = 29
                                         CatchCase{{41, 41}, true},     // 59
                                         CatchCase{{40, 40}, false},    // 60
                                         CatchCase{{129, 129}, true},   // -29
                                         CatchCase{{130, 130}, false},  // -30
                                         CatchCase{{40, 100}, false},   // one axis out is enough
                                         CatchCase{{100, 130}, false},
                                         CatchCase{{41, 129}, true}));

TEST(StolenSlot, IsTheFirstDrawnSlotHoldingAFoundBook) {
    Table<int, 12> wanted;
    wanted.fill(5);
    wanted[3] = wanted[7] = kFound;
    ScriptedDraws d{{0, 8, 6, 2}};  // slots 1, 9, 7, ...
    EXPECT_EQ(chooseStolenSlot(wanted, std::ref(d)), 7);
    EXPECT_EQ(d.values.size(), 1u);
    for (int n : d.ranges) EXPECT_EQ(n, 11);  // slot 12 is never drawn
}

TEST(StolenSlot, AfterTwoHundredFiftyMissesIsTheLastDrawn) {
    Table<int, 12> wanted;
    wanted.fill(5);
    wanted[12] = kFound;  // the twelfth is never taken back
    ScriptedDraws d;
    for (int i = 0; i < 249; ++i) d.values.push_back(i % 11);
    d.values.push_back(4);
    d.values.push_back(0);  // never drawn
    EXPECT_EQ(chooseStolenSlot(wanted, std::ref(d)), 5);
    EXPECT_EQ(d.ranges.size(), 250u);
}

// A small library: 12 wanted books, slot k's book is 100 + k.
struct Library {
    GameState s;
    Library() {
        for (int i = 1; i <= 250; ++i) s.bookNumbers[i] = 100 + i;
        for (int i = 1; i <= 50; ++i) s.stockIndex[i] = i;
        for (int k = 1; k <= 12; ++k) s.wanted[k] = s.wantedCopy[k] = k;
        s.shelfBook.fill(kEmptyShelf);
        for (int k = 1; k <= 12; ++k) s.shelfBook[k] = 100 + k;  // shelf k holds slot k's book
        s.wormBook[1] = s.wormBook[2] = kEmptyShelf;
    }
};

TEST(Guarantee, LeavesALibraryAloneWhereEveryWantedBookIsPresent) {
    Library lib;
    lib.s.shelfBook[4] = kEmptyShelf;
    lib.s.wormBook[2] = 104;  // carried by a worm counts
    lib.s.shelfBook[9] = kEmptyShelf;
    lib.s.wanted[9] = kFound;  // a found book is never put back
    const GameState before = lib.s;
    ScriptedDraws d;
    EXPECT_EQ(keepWantedBooksFindable(lib.s, std::ref(d)), 0);
    EXPECT_EQ(lib.s.shelfBook, before.shelfBook);
    EXPECT_TRUE(d.ranges.empty());
}

TEST(Guarantee, PlacesEveryMissingBookInARandomShelf) {
    Library lib;
    lib.s.shelfBook[2] = lib.s.shelfBook[5] = kEmptyShelf;
    ScriptedDraws d{{30, 40}};
    EXPECT_EQ(keepWantedBooksFindable(lib.s, std::ref(d)), 2);
    EXPECT_EQ(lib.s.shelfBook[31], 102);
    EXPECT_EQ(lib.s.shelfBook[41], 105);
    for (int n : d.ranges) EXPECT_EQ(n, 51);
}

// A placement may land on the only copy of another wanted book. The pass then
// starts over, so the covered book is put back whether its slot comes after
// the placed one's or was passed already.
TEST(Guarantee, StartsOverWhenAPlacementCoversAnotherBooksOnlyCopy) {
    struct Case {
        const char* what;
        int missingSlot, coveredSlot;
    };
    for (const Case c : {Case{"covered slot still to come", 2, 7}, Case{"covered slot passed already", 7, 2}}) {
        SCOPED_TRACE(c.what);
        Library lib;
        lib.s.shelfBook[c.missingSlot] = kEmptyShelf;
        // The missing book lands on the covered book's shelf; the covered
        // book then lands on shelf 51.
        ScriptedDraws d{{c.coveredSlot - 1, 50}};
        EXPECT_EQ(keepWantedBooksFindable(lib.s, std::ref(d)), 2);
        EXPECT_EQ(lib.s.shelfBook[c.coveredSlot], 100 + c.missingSlot);
        EXPECT_EQ(lib.s.shelfBook[51], 100 + c.coveredSlot);
        EXPECT_TRUE(d.values.empty());
    }
}

TEST(Guarantee, WorstCaseAllTwelveMissing) {
    Library lib;
    lib.s.shelfBook.fill(kEmptyShelf);
    ScriptedDraws d;
    for (int k = 1; k <= 12; ++k) d.values.push_back(20 + k);
    EXPECT_EQ(keepWantedBooksFindable(lib.s, std::ref(d)), 12);
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(lib.s.shelfBook[21 + k], 100 + k);
}

}  // namespace
}  // namespace folianto
