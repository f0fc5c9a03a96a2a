#pragma once
#include <QString>
#include <Qt>
#include <functional>
#include <optional>

namespace folianto {
struct GameContext;
struct Platform;
class RecordingSound;
class VirtualClock;
}  // namespace folianto

namespace folianto::autoplay {

// What a player can click.
enum class Click {
    Start,           // "Spielen" / "Neues Spiel"
    Help,            // "Hilfe"
    HelpBackTop,     // "zurück" above the help
    HelpBackFoot,    // "zurück" below it
    Level,           // a difficulty button (1..3)
    RedBook,         // the red book: the overview
    Door,            // leaving the game
    Minimap,         // the library map
    PowerButton,     // the terminal's "Aus"
    SearchMap,       // the terminal's map
    BookButton,      // a book offered by the terminal (slot 1..12)
};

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
    // Whether it can be clicked now (it is on the screen), and the click.
    virtual bool canClick(Click what, int which = 0) = 0;
    virtual void click(Click what, int which = 0) = 0;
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
