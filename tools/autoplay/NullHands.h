#pragma once
#include "Hands.h"
#include "support/NullGame.h"

namespace folianto::autoplay {

// The autoplayer's hands on the game's rules alone: a game with a view that
// draws nothing, on a virtual clock, whose entry points are called through
// the handler boundary under the names of the window's handlers. Only what
// the game's state says is on the screen can be clicked.
class NullHands : public Hands {
public:
    NullHands();

    Platform& platform() override { return null_.platform; }
    VirtualClock& clock() override { return null_.clock; }
    RecordingSound& sound() override { return null_.sound; }
    const GameContext& game() override { return null_.game.context(); }
    void reachMenu() override {}  // there is no title: the menu is there at once
    bool menuShown() override;
    bool canClick(Click what, int which) override;
    void click(Click what, int which) override;
    bool keyThroughWindow(int, Qt::KeyboardModifiers) override { return false; }
    void keyToGame(int classicKey, Qt::KeyboardModifiers modifiers) override;
    std::optional<QString> screenDisagrees() override { return std::nullopt; }

private:
    void run(const char* handler, const std::function<void()>& body);

    test::NullGame null_;
};

}  // namespace folianto::autoplay
