#pragma once
#include <functional>

class QObject;
class QWidget;
namespace Ui {
class Form1;
}

namespace folianto {

struct GameContext;

// The main menu, its difficulty buttons and the help screen.
class Menu {
public:
    Menu(GameContext& ctx, Ui::Form1& ui, QWidget& area) : ctx_(ctx), ui_(ui), area_(area) {}
    void startGame();                      // "Spielen" / "Neues Spiel"
    void openHelp();                       // "Hilfe"
    void endProgram();                     // "Ende"
    void difficultyChosen(QObject* button);  // a difficulty button became selected
    void scrollHelp(int position);         // the help's scroll bar moved
    void backFromHelp();                   // either "zurück"
    // Draws the last title frame and the sign and paints the entries over them.
    void repaintMenu();
    // Makes each of the help's texts hold its words (see TextFit): whatever
    // stands below a text that grew moves down with it, and the content and
    // its scroll range grow to match. With the original's words nothing moves.
    void fitHelp();

    // Has the game set up a new game, once the menu has made way for it.
    std::function<void()> startLoading;

private:
    GameContext& ctx_;
    Ui::Form1& ui_;
    QWidget& area_;
};

}  // namespace folianto
