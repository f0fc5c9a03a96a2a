#pragma once
#include <QString>

namespace folianto {

struct GameContext;
class Monitor;
class World;

// The two bookworms: each crawls toward a goal of its own and swaps books
// with every shelf it crosses; reaching its goal, it draws a new one and two
// shelves swap their books.
class Bookworms {
public:
    // Each swap goes into the developers' monitor's log.
    Bookworms(GameContext& ctx, World& world, Monitor& monitor) : ctx_(ctx), world_(world), monitor_(monitor) {}
    void step(int worm);  // worm 1 or 2, on each adversaries' tick

private:
    void newGoal(int worm);
    void swapWithShelves(int worm);

    GameContext& ctx_;
    World& world_;
    Monitor& monitor_;
};

}  // namespace folianto
