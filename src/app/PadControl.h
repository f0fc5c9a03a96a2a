#pragma once
#include <QPointer>
#include <array>

#include "platform/GamePad.h"
#include "state/GameState.h"

class QWidget;

namespace folianto {

class Form1;

// The game played with a pad. Each press becomes what the keyboard or the
// mouse does for it on the screen showing, through the game window's own
// handlers and the handler boundary, so it follows every rule a key or a
// click does:
//   - D-pad or left stick: an arrow key; held right shoulder or trigger
//     adds Shift, held left shoulder or trigger adds Alt;
//   - South (A / Cross): Ctrl, or "Spielen" in the menu;
//   - North (Y / Triangle): the red book; West (X / Square): the map;
//   - East (B / Circle): "zurück" in the help;
//   - at a search computer: the D-pad moves a highlight over the offered
//     books, South chooses the highlighted one (and, on the map, closes
//     it), East is "Aus".
// Nothing on the pad leaves a game: the door stays a mouse click.
class PadControl {
public:
    // The game window's layout must be built.
    PadControl(Form1& game, GamePad& pad);
    ~PadControl();
    PadControl(const PadControl&) = delete;
    PadControl& operator=(const PadControl&) = delete;

    enum class Screen { Other, Menu, Help, Play, Terminal };
    // Which screen the game shows, judged by what a player can click there:
    // the help's "zurück", the menu's entries, a search computer's terminal,
    // a running game; anything else (the title, a game being set up) is
    // Other.
    static Screen screenShown(Form1& game);

    // The book button (1 to 12) the highlight stands on while it is shown
    // at a terminal's book choice, else 0.
    int highlighted() const;

private:
    void padEvent(const PadEvent& event);
    void pressed(PadInput input);
    Qt::KeyboardModifiers heldModifiers() const;
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void atTerminal(PadInput input);

    // The highlight follows the terminal: on the first offered book when the
    // book choice shows, on a book still offered, hidden elsewhere.
    void followTerminal();
    bool choiceOffered() const;
    bool offered(int slot) const;
    void moveHighlight(PadInput direction);
    void placeFrame();

    Form1& game_;
    GamePad& pad_;
    std::array<QWidget*, kWantedCount + 1> books_{};  // s1..s12 at 1..12
    int highlight_ = 0;
    bool choiceWasOffered_ = false;
    QPointer<QWidget> frame_;
};

}  // namespace folianto
