#pragma once

namespace folianto {

struct GameContext;

// Sets up a new game: the book tables, the library floor with shelves,
// computers and items, the figures' start places, then starts play.
class Setup {
public:
    explicit Setup(GameContext& ctx) : ctx_(ctx) {}
    void run();  // the first tick of initializierung

private:
    GameContext& ctx_;
};

}  // namespace folianto
