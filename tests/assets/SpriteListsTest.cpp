// The sprite lists compiled into the program: every list with its frames,
// the same each time they are decoded.

#include <gtest/gtest.h>

#include "assets/SpriteLists.h"

using namespace folianto;

TEST(SpriteLists, DecodeToTheSameFramesEveryTime) {
    const SpriteLists ahead = SpriteLists::load();
    const SpriteLists fresh = SpriteLists::load();
    const std::pair<const SpriteList*, const SpriteList*> lists[] = {{&ahead.ImageList1, &fresh.ImageList1},
                                                                     {&ahead.ImageList2, &fresh.ImageList2},
                                                                     {&ahead.ImageList3, &fresh.ImageList3},
                                                                     {&ahead.ImageList4, &fresh.ImageList4}};
    for (const auto& [a, b] : lists) {
        ASSERT_GT(a->count(), 0);
        ASSERT_EQ(a->count(), b->count());
        EXPECT_EQ(a->frameSize(), b->frameSize());
        for (int i = 0; i < a->count(); ++i) EXPECT_EQ(a->frame(i), b->frame(i)) << "frame " << i;
    }
    EXPECT_EQ(ahead.ImageList4.count(), 5) << "the rat and the hero in four directions";
}
