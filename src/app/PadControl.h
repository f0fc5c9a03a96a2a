#pragma once
#include <QPointer>
#include <array>

#include "platform/services/GamePad.h"
#include "platform/services/KeyCodes.h"
#include "state/GameState.h"

class QWidget;

namespace folianto {

class Form1;

// The game played with a pad. Each press becomes the command the keyboard
// or the mouse gives for it on the screen showing (the window's screen, from
// the game's and the menu's own state), so it follows every rule a key or a
// click does. A highlight shows what the pad stands on where there is a
// choice (the menu, the settings, a terminal's books, the open overview's
// covers); reaching a menu entry or a book reads it aloud when that is on:
//   - in the menu: the D-pad walks the entries (the gear too), South uses
//     the one highlighted, "Spielen" unless moved;
//   - on the settings page: up and down walk the settings, left and right
//     change one, South uses it (a sample, a switch), East is "zurück";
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

    // The book button (1 to 12) the highlight stands on while it is shown
    // at a terminal's book choice, else 0.
    int highlighted() const;

private:
    void padEvent(const PadEvent& event);
    void pressed(PadInput input);
    // Shift while a right shoulder or trigger is held, Alt while a left one is.
    ShiftState held() const;
    // The key `key` going down, with what is held (and the key itself).
    void keyDown(int key);
    void atTerminal(PadInput input);
    void inMenu(PadInput input);
    void inSettings(PadInput input);
    void moveOverOverview(PadInput direction);
    void followOverview();

    // The highlight follows the terminal: on the first offered book when the
    // book choice shows, on a book still offered, hidden elsewhere.
    void followTerminal();
    bool choiceOffered() const;
    bool offered(int slot) const;
    void moveHighlight(PadInput direction);
    void placeFrame();

    Form1& game_;
    GamePad& pad_;
    std::array<QWidget*, kWantedCount + 1> books_{};  // s1..s12 at 1..12, where the highlight goes
    int highlight_ = 0;
    bool choiceWasOffered_ = false;
    QPointer<class HighlightFrame> frame_;
    // The overview's cover the highlight stands on (0: none yet).
    int overviewSlot_ = 0;
    QPointer<class HighlightFrame> overviewFrame_;
};

}  // namespace folianto
