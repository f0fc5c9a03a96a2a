#pragma once

namespace folianto {

struct GameContext;

// The door: ends the running game and returns to the main menu. A won
// game's overview leaves through here too when it has closed.
class Leaving {
public:
    explicit Leaving(GameContext& ctx) : ctx_(ctx) {}
    void leave();

private:
    GameContext& ctx_;
};

}  // namespace folianto
