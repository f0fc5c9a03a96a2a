#pragma once

namespace folianto {

struct GameContext;
class Overview;
class SearchComputer;
class World;

// The door: ends the running game and returns to the main menu. A won
// game's overview leaves through here too when it has closed.
class Leaving {
public:
    Leaving(GameContext& ctx, World& world, Overview& overview, SearchComputer& searchComputer)
        : ctx_(ctx), world_(world), overview_(overview), searchComputer_(searchComputer) {}
    void leave();

private:
    GameContext& ctx_;
    World& world_;
    Overview& overview_;
    SearchComputer& searchComputer_;
};

}  // namespace folianto
