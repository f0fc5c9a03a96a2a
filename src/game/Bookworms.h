#pragma once
#include <QString>

namespace folianto {

struct GameContext;

// The two bookworms: each crawls toward a goal of its own and swaps books
// with every shelf it crosses; reaching its goal, it draws a new one and two
// shelves swap their books.
class Bookworms {
public:
    explicit Bookworms(GameContext& ctx) : ctx_(ctx) {}
    void step(int worm);  // worm 1 or 2, on each adversaries' tick

    // The developers' log line of a swap: what the worm now carries, what it
    // left in the shelf.

private:
    void newGoal(int worm);
    void swapWithShelves(int worm);

    GameContext& ctx_;
};

}  // namespace folianto
