#pragma once
#include "platform/services/KeyCodes.h"
#include "state/GameState.h"

namespace folianto {

struct GameContext;
class CtrlActions;
class World;

// The hero: keys set his velocity and facing, his tick moves him, sets
// the camera and draws him.
class Hero {
public:
    Hero(GameContext& ctx, World& world, CtrlActions& ctrlActions)
        : ctx_(ctx), world_(world), ctrlActions_(ctrlActions) {}
    void keyDown(int key, ShiftState shift);  // every key-down of the game window
    void tick();                               // bewegung

    static constexpr int kSize = kHeroSize;
    static constexpr int kMaxX = 1950;
    static constexpr int kMaxY = 1850;

private:
    void arrow(int key, ShiftState shift);
    void setCamera();

    GameContext& ctx_;
    World& world_;
    CtrlActions& ctrlActions_;
};

}  // namespace folianto
