#pragma once
#include <QString>
#include <Qt>
#include <functional>
#include <optional>

#include "game/Command.h"

namespace folianto {
struct GameContext;
struct Platform;
class RecordingSound;
class VirtualClock;
}  // namespace folianto

namespace folianto::autoplay {

// How the autoplayer reaches a game: through the real windows, or straight
// to the game's rules with a view that draws nothing.
class Hands {
public:
    virtual ~Hands() = default;

    virtual Platform& platform() = 0;
    virtual VirtualClock& clock() = 0;
    virtual RecordingSound& sound() = 0;
    virtual const GameContext& game() = 0;

    // The game as it stands once the program has started: at its menu.
    virtual void reachMenu() = 0;
    // The menu is on the screen.
    virtual bool menuShown() = 0;
    // Whether the player can give `order` with the mouse now (its control is
    // on the screen), and giving it so.
    virtual bool canGive(const Order& order) = 0;
    virtual void give(const Order& order) = 0;
    // A key-down and its key-up on the window, as the window system sends
    // them; false where there is no window.
    virtual bool keyThroughWindow(int classicKey, Qt::KeyboardModifiers modifiers) = 0;
    // A key straight to the game's key handler, as the window hands each on.
    virtual void keyToGame(int classicKey, Qt::KeyboardModifiers modifiers) = 0;
    // Whether what the screen shows agrees with the game's state.
    virtual std::optional<QString> screenDisagrees() = 0;

    // Told each time the error notice comes up.
    std::function<void(const QString&)> noticeShown;
};

}  // namespace folianto::autoplay
