#pragma once
#include <QString>

namespace folianto {

struct GameContext;

// The developers' monitor: Shift+Alt+Ctrl+U shows the button "Uberwache"
// (and an edit field), whose panel lists what every shelf holds, the
// wanted books not found yet, what the worms carry, and a log of the worms'
// swaps.
class Monitor {
public:
    explicit Monitor(GameContext& ctx) : ctx_(ctx) {}

    static bool isDeveloperKey(int key, bool shift, bool alt, bool ctrl);
    void toggleControls();  // the developer key
    void togglePanel();     // "Uberwache"
    void refill();          // "Button1": the lists as the game stands now
    void logSwap(int worm, int wormBook, int shelfBook);

private:
    GameContext& ctx_;
};

}  // namespace folianto
