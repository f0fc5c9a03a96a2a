#pragma once
#include <QString>
#include <cstdint>

#include "state/GameView.h"

namespace folianto {

struct GameContext;
class FoundBook;
class SearchComputer;
class World;

// What Ctrl does during a game: the hero looks at everything his box
// overlaps, in this order: the screwdriver, every shelf (taking out the
// wanted books it holds), the search computers, the chip.
class CtrlActions {
public:
    CtrlActions(GameContext& ctx, World& world, FoundBook& foundBook, SearchComputer& searchComputer)
        : ctx_(ctx), world_(world), foundBook_(foundBook), searchComputer_(searchComputer) {}
    // Returns true when the key handling ends here: the last book was found,
    // a search computer opened, or the game was left meanwhile.
    bool run();

private:
    // Picks up the item at (x, y) if the hero stands on it: its picture goes
    // onto the control bar's `indicator` and the item leaves the world.
    void pickUp(int& x, int& y, std::uint8_t& have, Indicator indicator, const QString& picture);
    // Looks into every shelf under the hero; true when the key press ends.
    bool lookIntoShelves();

    GameContext& ctx_;
    World& world_;
    FoundBook& foundBook_;
    SearchComputer& searchComputer_;
};

}  // namespace folianto
