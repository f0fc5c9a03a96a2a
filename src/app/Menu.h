#pragma once
class QObject;
namespace folianto {

struct GameContext;

// The main menu, its difficulty buttons and the help screen.
class Menu {
public:
    explicit Menu(GameContext& ctx) : ctx_(ctx) {}
    void startGame();                      // "Spielen" / "Neues Spiel"
    void openHelp();                       // "Hilfe"
    void endProgram();                     // "Ende"
    void difficultyChosen(QObject* button);  // a difficulty button became selected
    void scrollHelp(int position);         // the help's scroll bar moved
    void backFromHelp();                   // either "zurück"
    // Draws the last title frame and the sign and paints the entries over them.
    void repaintMenu();

private:
    GameContext& ctx_;
};

}  // namespace folianto
