#pragma once

namespace folianto {

struct GameContext;
class World;

// The screen refresh: copies the camera's view of the live world to the
// window every tick; every 50th tick (a cycle tick) redraws the computers and
// the minimap; every 300th repaints the world first.
class ScreenRefresh {
public:
    ScreenRefresh(GameContext& ctx, World& world) : ctx_(ctx), world_(world) {}
    // Timer2; true on a cycle tick, which the game's own checks follow.
    bool tick();

    static constexpr int kTicksPerCycle = 50;
    static constexpr int kCyclesPerRepaint = 6;

private:
    void copyViewport();

    GameContext& ctx_;
    World& world_;
};

}  // namespace folianto
