#pragma once

namespace folianto {

struct GameContext;

// The title: the loader makes the picture holders, the frames play with
// the title tune, the sign slides in, and the menu entries appear.
class Title {
public:
    explicit Title(GameContext& ctx) : ctx_(ctx) {}
    void loaderTick();     // Timer5
    void animationTick();  // Timer4
    void signTick();       // Timer6

private:
    GameContext& ctx_;
};

}  // namespace folianto
