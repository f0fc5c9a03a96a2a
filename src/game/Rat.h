#pragma once

namespace folianto {

struct GameContext;

// The reading rat: chases the place where the hero is drawn at the chosen
// difficulty's pace; catching him, it takes back a found book, puts it into
// the empty shelves and turns up somewhere else.
class Rat {
public:
    explicit Rat(GameContext& ctx) : ctx_(ctx) {}
    void step();  // on each adversaries' tick, after the worms

private:
    void steal();

    GameContext& ctx_;
};

}  // namespace folianto
