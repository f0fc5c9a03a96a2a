#pragma once
#include "Hands.h"
#include "support/NullGame.h"

namespace folianto::autoplay {

// The autoplayer's hands on the game's rules alone: a game with a view that
// draws nothing, on a virtual clock, given the player's commands straight.
// Only what the game's state says is on the screen can be used.
class NullHands : public Hands {
public:
    NullHands();

    Platform& platform() override { return null_.platform; }
    VirtualClock& clock() override { return null_.clock; }
    RecordingSound& sound() override { return null_.sound; }
    const GameContext& game() override { return null_.game.context(); }
    void reachMenu() override {}  // there is no title: the menu is there at once
    bool menuShown() override;
    bool canGive(const Order& order) override;
    void give(const Order& order) override;
    bool keyThroughWindow(int, Qt::KeyboardModifiers) override { return false; }
    void keyToGame(int classicKey, Qt::KeyboardModifiers modifiers) override;
    std::optional<QString> screenDisagrees() override { return std::nullopt; }

private:
    test::NullGame null_;
};

}  // namespace folianto::autoplay
