#pragma once
#include "game/Hero.h"
#include "game/Placement.h"

namespace folianto {

// What the hero's 68 x 68 box at (heroX, heroY) touches when he presses Ctrl.
// Every test is strict: boxes that only share an edge do not touch.

inline constexpr int kItemSize = 34;         // chip and screwdriver
inline constexpr int kComputerSize = 100;    // a search computer's picture
inline constexpr int kContactInset = 3;      // shelves and computers are looked into 3 pixels in
// A computer is reached as if it were as wide as a shelf, so its contact
// area reaches 27 pixels past the right edge of its picture.
inline constexpr int kContactWidth = kShelfWidth - 2 * kContactInset;   // 124
inline constexpr int kContactHeight = kShelfHeight - 2 * kContactInset; // 94

// True when the hero's box overlaps the w x h box at (x, y).
constexpr bool heroTouches(int heroX, int heroY, int x, int y, int w, int h) {
    return heroX + kHeroSize > x && x + w > heroX && heroY + kHeroSize > y && y + h > heroY;
}

// An item (chip or screwdriver) lying at (x, y): its whole box counts.
constexpr bool touchesItem(int heroX, int heroY, int x, int y) {
    return heroTouches(heroX, heroY, x, y, kItemSize, kItemSize);
}

// A shelf or a search computer standing at (x, y): its contact area is the
// shelf's box shrunk by 3 pixels on every side.
constexpr bool touchesShelfOrComputer(int heroX, int heroY, int x, int y) {
    return heroTouches(heroX, heroY, x + kContactInset, y + kContactInset, kContactWidth, kContactHeight);
}

// Items lie anywhere in 0..1999, but the hero's box reaches down only to
// his lowest place plus his height; an item from this row down could never be picked up.
inline constexpr int kFirstUnreachableItemY = Hero::kMaxY + kHeroSize;

}  // namespace folianto
