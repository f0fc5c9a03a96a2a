#pragma once

namespace folianto {

struct GameContext;

// What Ctrl does during a game: pick-ups, looking into shelves, computers.
class CtrlActions {
public:
    explicit CtrlActions(GameContext& ctx) : ctx_(ctx) {}
    // Returns true when the key handling ends here (the last book found or a
    // search computer opened).
    bool run();

private:
    GameContext& ctx_;
};

}  // namespace folianto
