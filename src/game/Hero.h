#pragma once
#include "platform/KeyCodes.h"
#include "state/GameState.h"

namespace folianto {

struct GameContext;

// The hero: keys set his velocity and facing, his tick moves him, sets
// the camera and draws him.
class Hero {
public:
    explicit Hero(GameContext& ctx) : ctx_(ctx) {}
    void keyDown(int key, ShiftState shift);  // every key-down of the game window
    void tick();                               // bewegung

    static constexpr int kSize = kHeroSize;
    static constexpr int kMaxX = 1950;
    static constexpr int kMaxY = 1850;

private:
    void arrow(int key, ShiftState shift);
    void setCamera();

    GameContext& ctx_;
};

}  // namespace folianto
