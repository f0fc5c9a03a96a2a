#pragma once
#include <QPoint>
#include <functional>

#include "state/GameState.h"

// The arithmetic of the bookworms, the reading rat and the rule that keeps
// every wanted book findable, on plain values.
namespace folianto {

inline constexpr int kWormSize = 34;
inline constexpr int kWormPace = 5;          // pixels per tick
inline constexpr int kWormGoalSize = 10;     // a worm reaches its goal when its box overlaps this square
inline constexpr int kWormGoalRange = 1800;  // new goals are drawn from 0..1799
inline constexpr int kSwappedShelves = 50;   // a reached goal swaps two of shelves 1..50
inline constexpr int kRatSize = 68;
inline constexpr int kStolenSlots = 11;      // the rat takes back books of slots 1..11 only
inline constexpr int kStealDraws = 250;
inline constexpr int kRatPlaceRange = 2000;

// One step of `pace` pixels toward `goal`: along the axis on which the goal
// lies further away, or along both when it lies equally far on each; toward
// smaller values when standing on the goal's line or beyond it.
QPoint stepToward(QPoint at, QPoint goal, int pace);

// The worm's 34 x 34 box overlaps the 10 x 10 goal square.
bool wormReachedGoal(QPoint worm, QPoint goal);
// The worm's box overlaps the 130 x 100 box of the shelf at `shelf`.
bool wormOverShelf(QPoint worm, QPoint shelf);
// The rat's catch box (60 x 60 at its corner) overlaps the 30 x 30 square
// at the place where the hero is drawn: with (ex, ey) the hero's place
// relative to the rat's, -30 < ex < 60 and -30 < ey < 60.
bool ratCatches(QPoint rat, QPoint heroDrawn);

// The slot whose found book the rat takes back: slots drawn from 1..11 until
// one holds a found book, at most 250 draws; the slot of the last draw when
// none did. `random(n)` is uniform in 0..n-1.
int chooseStolenSlot(const Table<int, kWantedCount>& wanted, const std::function<int(int)>& random);

// Makes every wanted book not yet found present in the library, in a shelf
// or carried by a worm: a missing one goes into a random shelf of 1..51,
// whatever that held, and the check starts over from slot 1, until one
// whole pass finds every such book present. Returns how many it placed.
int keepWantedBooksFindable(GameState& s, const std::function<int(int)>& random);

}  // namespace folianto
