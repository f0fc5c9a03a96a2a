#pragma once

namespace folianto {

struct GameContext;

// The two world bitmaps and the figure step that draws the moving figures.
class World {
public:
    explicit World(GameContext& ctx) : ctx_(ctx) {}

private:
    GameContext& ctx_;
};

}  // namespace folianto
