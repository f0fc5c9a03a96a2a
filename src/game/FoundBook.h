#pragma once
#include "state/GameContext.h"

namespace folianto {

struct GameContext;
class Overview;

// A wanted book found in a shelf: it is taken out and announced with its
// cover in a popup and spoken words while play holds; the twelfth wins the
// game and opens the book overview with "Gewonnen".
class FoundBook {
public:
    FoundBook(GameContext& ctx, Overview& overview) : ctx_(ctx), overview_(overview) {}

    enum class Outcome {
        Announced,  // play goes on
        Won,        // the last book: the key press ends here
        GameLeft,   // the door was clicked while the announcement waited
    };
    // Wanted slot `slot` (1..12) was found in shelf `shelf`.
    Outcome take(int slot, int shelf);

private:
    Outcome announce(int slot, int remaining, int generation);
    Outcome win(int slot, int generation);
    // Lets pending messages run; false when the game was left meanwhile.
    bool waitForMessages(Pump where, int generation);
    Outcome leftMeanwhile();
    void moveCoverToFoundPage(int slot);
    void hideFromComputers(int slot);

    GameContext& ctx_;
    Overview& overview_;
};

}  // namespace folianto
