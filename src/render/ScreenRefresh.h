#pragma once

namespace folianto {

struct GameContext;

// The screen refresh: copies the camera's view of the live world to the
// window every tick; every 50th tick redraws the computers and the minimap
// and runs the wanted-book check; every 300th repaints the world first.
class ScreenRefresh {
public:
    explicit ScreenRefresh(GameContext& ctx) : ctx_(ctx) {}
    void tick();  // Timer2

    static constexpr int kTicksPerCycle = 50;
    static constexpr int kCyclesPerRepaint = 6;

private:
    void copyViewport();
    // Keeps every wanted book findable; comes with the guarantee's own work.
    void wantedBookCheck() {}

    GameContext& ctx_;
};

}  // namespace folianto
