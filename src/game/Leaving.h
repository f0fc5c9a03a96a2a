#pragma once

namespace folianto {

struct GameContext;

// The door: ends the running game and returns to the main menu.
class Leaving {
public:
    explicit Leaving(GameContext& ctx) : ctx_(ctx) {}
    void leave();

private:
    GameContext& ctx_;
};

}  // namespace folianto
