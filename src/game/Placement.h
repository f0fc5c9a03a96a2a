#pragma once
#include <functional>

#include "state/GameState.h"

namespace folianto {

// Shelves and search computers are placed at random, but never so that they
// stand on or right next to the hero's start: their 130 x 100 box, grown by a
// margin of 3 pixels on every side, must not overlap the hero's 68 x 68 box.
inline constexpr int kHeroStartX = 1000;
inline constexpr int kHeroStartY = 1850;
inline constexpr int kShelfWidth = 130;
inline constexpr int kShelfHeight = 100;
inline constexpr int kKeepClearMargin = 3;
inline constexpr int kPlaceRangeX = 1900;  // x is drawn from random(1900)
inline constexpr int kPlaceRangeY = 1800;  // y is drawn from random(1800)

struct Position {
    int x = 0;
    int y = 0;
    bool operator==(const Position&) const = default;
};

// True when a shelf or computer at (x, y) would crowd the hero standing at
// (heroX, heroY). The test is strict: boxes that only share an edge do not touch.
bool crowdsHero(int x, int y, int heroX, int heroY);

// Draws x = random(1900), then y = random(1800), again and again until the
// position does not crowd the hero at (heroX, heroY).
Position placeClearOfHero(const std::function<int(int)>& random, int heroX, int heroY);

// Items (the chip and the screwdriver) lie anywhere in 0..1999, where the
// hero can reach them: x = random(2000), then y = random(2000), y drawn again
// while it lies below the lowest row his box reaches.
Position placeItem(const std::function<int(int)>& random);

}  // namespace folianto
