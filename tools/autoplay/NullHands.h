#pragma once
#include <memory>

#include "Hands.h"
#include "platform/Platform.h"
#include "platform/RecordingSound.h"
#include "platform/VirtualClock.h"
#include "platform/WindowQuery.h"
#include "support/NullView.h"

namespace folianto {
class Game;
}

namespace folianto::autoplay {

// The autoplayer's hands on the game's rules alone: a game with a view that
// draws nothing, on a virtual clock, whose entry points are called through
// the handler boundary under the names of the window's handlers. Only what
// the game's state says is on the screen can be clicked.
class NullHands : public Hands {
public:
    NullHands();
    ~NullHands() override;

    Platform& platform() override { return platform_; }
    VirtualClock& clock() override { return clock_; }
    RecordingSound& sound() override { return sound_; }
    const GameContext& game() override;
    void reachMenu() override;
    bool menuShown() override;
    bool canClick(Click what, int which) override;
    void click(Click what, int which) override;
    bool keyThroughWindow(int, Qt::KeyboardModifiers) override { return false; }
    void keyToGame(int classicKey, Qt::KeyboardModifiers modifiers) override;
    std::optional<QString> screenDisagrees() override { return std::nullopt; }

private:
    void run(const char* handler, const std::function<void()>& body);

    VirtualClock clock_;
    RecordingSound sound_{clock_};
    FakeWindowQuery windows_;
    Platform platform_{clock_, sound_, windows_};
    test::NullView view_;
    std::unique_ptr<Game> game_;
};

}  // namespace folianto::autoplay
