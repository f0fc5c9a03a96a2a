// What the hero's box touches when Ctrl is pressed, and where items may lie.
#include <gtest/gtest.h>

#include <deque>

#include "game/Contact.h"
#include "state/GameState.h"

namespace folianto {
namespace {

struct Case {
    const char* what;
    int heroX, heroY;
    bool touches;
};

// A shelf (or computer) at (500, 400): its contact area is x 503..626 and
// y 403..496, the hero's box is 68 x 68.
class ShelfContact : public testing::TestWithParam<Case> {};

TEST_P(ShelfContact, IsTheBoxShrunkByThreeAllStrict) {
    const Case c = GetParam();
    EXPECT_EQ(touchesShelfOrComputer(c.heroX, c.heroY, 500, 400), c.touches) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Limits, ShelfContact,
    testing::Values(Case{"right edge on the left limit", 503 - 68, 420, false},
                    Case{"one pixel past the left limit", 503 - 68 + 1, 420, true},
                    Case{"left edge on the right limit", 627, 420, false},
                    Case{"one pixel inside the right limit", 626, 420, true},
                    Case{"bottom edge on the top limit", 550, 403 - 68, false},
                    Case{"one pixel past the top limit", 550, 403 - 68 + 1, true},
                    Case{"top edge on the bottom limit", 550, 497, false},
                    Case{"one pixel inside the bottom limit", 550, 496, true},
                    Case{"wholly inside", 520, 410, true},
                    Case{"on the picture's outer 3 pixels only", 500 + 130 - 3, 420, false}),
    [](const testing::TestParamInfo<Case>& info) { return std::to_string(info.index); });

// A computer's picture is 100 wide, but it is reached like a shelf: a hero
// standing only on the 27 pixels right of the picture uses it, one standing
// only on the picture's outer 3 pixels left, top or bottom does not.
TEST(ComputerContact, ReachesTwentySevenPixelsPastThePicture) {
    const int cx = 500, cy = 400;
    EXPECT_TRUE(touchesShelfOrComputer(cx + 100, cy + 20, cx, cy));        // only right of the picture
    EXPECT_TRUE(touchesShelfOrComputer(cx + 126, cy + 20, cx, cy));        // its last column
    EXPECT_FALSE(touchesShelfOrComputer(cx + 127, cy + 20, cx, cy));
    EXPECT_FALSE(touchesShelfOrComputer(cx + 3 - 68, cy + 20, cx, cy));    // left 3 pixels
    EXPECT_FALSE(touchesShelfOrComputer(cx + 20, cy + 3 - 68, cx, cy));    // top 3 pixels
    EXPECT_FALSE(touchesShelfOrComputer(cx + 20, cy + 97, cx, cy));        // bottom 3 pixels
}

// Items count with their whole 34 x 34 box and no margin.
class ItemContact : public testing::TestWithParam<Case> {};

TEST_P(ItemContact, IsTheWholeBoxStrict) {
    const Case c = GetParam();
    EXPECT_EQ(touchesItem(c.heroX, c.heroY, 500, 400), c.touches) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Limits, ItemContact,
    testing::Values(Case{"edge shared on the left", 500 - 68, 400, false},
                    Case{"one pixel over on the left", 500 - 67, 400, true},
                    Case{"edge shared on the right", 534, 400, false},
                    Case{"one pixel over on the right", 533, 400, true},
                    Case{"edge shared above", 500, 400 - 68, false},
                    Case{"one pixel over above", 500, 400 - 67, true},
                    Case{"edge shared below", 500, 434, false},
                    Case{"one pixel over below", 500, 433, true}),
    [](const testing::TestParamInfo<Case>& info) { return std::to_string(info.index); });

TEST(ItemContact, APickedUpItemLiesOutOfReach) {
    EXPECT_FALSE(touchesItem(0, 0, kPickedUp, kPickedUp));
}

// Items lie where the hero can reach them.
TEST(ItemPlace, DrawsXThenYAgainUntilTheHeroReachesIt) {
    std::deque<int> values{1999, 1999, 1918, 1917};
    int draws = 0;
    const Position p = placeItem([&](int n) {
        EXPECT_EQ(n, 2000);
        ++draws;
        const int v = values.front();
        values.pop_front();
        return v;
    });
    EXPECT_EQ(p, (Position{1999, 1917}));
    EXPECT_EQ(draws, 4);
    // The lowest place drawn can still be picked up by the hero at his lowest.
    EXPECT_TRUE(touchesItem(1950, 1850, 1999, 1917));
    EXPECT_FALSE(touchesItem(1950, 1850, 1999, 1918));
}

}  // namespace
}  // namespace folianto
