// Placing shelves and computers clear of the hero's start.
#include <gtest/gtest.h>

#include <deque>

#include "game/Placement.h"

namespace folianto {
namespace {

struct Case {
    int x, y;
    bool crowds;
};

class KeepClearBox : public testing::TestWithParam<Case> {};

TEST_P(KeepClearBox, AgainstTheHeroAtHisStart) {
    const Case c = GetParam();
    EXPECT_EQ(crowdsHero(c.x, c.y, kHeroStartX, kHeroStartY), c.crowds) << "at (" << c.x << ", " << c.y << ")";
}

// The hero's box at (1000, 1850) rules out x in 868..1070 with y in 1748..1799.
INSTANTIATE_TEST_SUITE_P(Edges, KeepClearBox,
                         testing::Values(Case{867, 1750, false},   // just left of the box
                                         Case{868, 1750, true},    // first column in
                                         Case{1070, 1750, true},   // last column in
                                         Case{1071, 1750, false},  // just right of the box
                                         Case{868, 1748, true},    // top-left corner of the box
                                         Case{1000, 1747, false},  // one row above
                                         Case{1000, 1799, true},   // lowest y there is
                                         Case{0, 0, false}, Case{1899, 1799, false}));

TEST(KeepClearBox, FollowsTheHeroWhereverHeStands) {
    EXPECT_TRUE(crowdsHero(0, 0, 0, 0));
    EXPECT_FALSE(crowdsHero(72, 0, 0, 0));   // 72 - 3 = 69 > 68: clear
    EXPECT_TRUE(crowdsHero(70, 0, 0, 0));    // 67 < 68: touching
    EXPECT_FALSE(crowdsHero(0, 71, 0, 0));   // only the edge is shared
    EXPECT_FALSE(crowdsHero(-133, 0, 0, 0));  // right edge at 0: shared only
    EXPECT_TRUE(crowdsHero(-132, 0, 0, 0));
    EXPECT_FALSE(crowdsHero(0, -103, 0, 0));  // bottom edge at 0: shared only
    EXPECT_TRUE(crowdsHero(0, -102, 0, 0));
}

TEST(Placement, DrawsXThenYAndRedrawsBothUntilClear) {
    std::deque<int> script{868, 1748, 1000, 1799, 867, 1750};
    std::deque<int> ranges;
    const auto random = [&](int n) {
        ranges.push_back(n);
        const int v = script.front();
        script.pop_front();
        return v;
    };
    EXPECT_EQ(placeClearOfHero(random, kHeroStartX, kHeroStartY), (Position{867, 1750}));
    EXPECT_TRUE(script.empty());
    EXPECT_EQ(ranges, (std::deque<int>{1900, 1800, 1900, 1800, 1900, 1800}));
}

TEST(Placement, TakesTheFirstClearPosition) {
    std::deque<int> script{1000, 1747, 5, 5};
    const auto random = [&](int) {
        const int v = script.front();
        script.pop_front();
        return v;
    };
    EXPECT_EQ(placeClearOfHero(random, kHeroStartX, kHeroStartY), (Position{1000, 1747}));
    EXPECT_EQ(script.size(), 2u);
}

}  // namespace
}  // namespace folianto
