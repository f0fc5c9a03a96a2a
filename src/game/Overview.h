#pragma once

namespace folianto {

struct GameContext;

// The book overview: the red book opens an animated book showing the
// wanted books still to find and those found.
class Overview {
public:
    explicit Overview(GameContext& ctx) : ctx_(ctx) {}
    void toggle();  // a click on the red book (or the found-book popup)
    void tick();    // Timer1

private:
    GameContext& ctx_;
};

}  // namespace folianto
