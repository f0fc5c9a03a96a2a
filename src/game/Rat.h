#pragma once

namespace folianto {

struct GameContext;
class World;

// The reading rat: chases the place where the hero is drawn at the chosen
// difficulty's pace; catching him, it takes back a found book, puts it into
// the empty shelves and turns up somewhere else.
class Rat {
public:
    Rat(GameContext& ctx, World& world) : ctx_(ctx), world_(world) {}
    void step();  // on each adversaries' tick, after the worms

private:
    void steal();

    GameContext& ctx_;
    World& world_;
};

}  // namespace folianto
