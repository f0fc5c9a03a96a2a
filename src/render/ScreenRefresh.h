#pragma once

namespace folianto {

struct GameContext;

// The screen refresh: copies the camera's view of the live world to the
// window every tick; every 50th tick redraws the computers and the minimap
// and runs the wanted-book check; every 300th repaints the world.
class ScreenRefresh {
public:
    explicit ScreenRefresh(GameContext& ctx) : ctx_(ctx) {}
    void tick();  // Timer2

private:
    GameContext& ctx_;
};

}  // namespace folianto
