#pragma once

class QWidget;
namespace Ui {
class Form1;
}

namespace folianto {

struct GameContext;
class Game;

// The main menu, its difficulty buttons and the help screen. The help is the
// program's own screen: the menu carries out its commands (Help, Back,
// ScrollHelp) for the game. It keeps which of its screens shows.
class Menu {
public:
    Menu(Game& game, Ui::Form1& ui, QWidget& area);
    void openHelp();                // "Hilfe"
    void scrollHelp(int position);  // the help's scroll bar moved
    void backFromHelp();            // either "zurück"
    // Draws the last title frame and the sign and paints the entries over them.
    void repaintMenu();
    // Makes each of the help's texts hold its words (see TextFit): whatever
    // stands below a text that grew moves down with it, and the content and
    // its scroll range grow to match. With the original's words nothing moves.
    void fitHelp();

    // Which of the menu's screens shows: none yet (the title), the menu with
    // its entries, the help, or none (a game, or one being set up).
    enum class Shows { Title, Menu, Help, Settings, Elsewhere };
    Shows shows() const { return shows_; }
    // The title is over: its entries have appeared.
    void entriesAppeared() { shows_ = Shows::Menu; }
    // The menu made way for a game, or showed again after one.
    void menuShown(bool shown) { shows_ = shown ? Shows::Menu : Shows::Elsewhere; }
    // The settings page came over the menu, or went.
    void settingsShown(bool shown) { shows_ = shown ? Shows::Settings : Shows::Menu; }

private:
    GameContext& ctx_;
    Ui::Form1& ui_;
    QWidget& area_;
    Shows shows_ = Shows::Title;
};

}  // namespace folianto
