#pragma once
#include <QString>
#include <functional>

namespace folianto {

struct GameContext;

// The book overview: the red book opens an animated book showing the
// wanted books still to find and those found. Timer1 steps its animation
// (GameState::overviewStep): 0 when idle, counting up from 0 while opening
// and down from 15 while closing.
class Overview {
public:
    // A found book's cover stands this far right of its home on the left page.
    static constexpr int kFoundPageShift = 290;

    explicit Overview(GameContext& ctx) : ctx_(ctx) {}
    // What ends a won game once its overview has closed (the door's
    // leaving). The game gives it when it assembles its parts; a won game's
    // overview closing before then is a fault, told as std::logic_error.
    void whenWonGameCloses(std::function<void()> leaveGame) { leaveWonGame_ = std::move(leaveGame); }
    void toggle();  // a click on the red book (or the found-book popup)
    void tick();    // Timer1

    // The last book is found: the overview ends up open with "Gewonnen" and
    // the win sound, wherever its animation stood.
    void showWon();

    // Closes a shown overview at once, without animation and without
    // touching the play timers (used when the game is left).
    void closeAtOnce();

private:
    void drawFrame(int frame);
    void openingEnd();
    void closingEnd();
    // Shows or hides the twelve covers, each on its own.
    void eachCover(bool shown);
    // The overview, its covers and headings gone, the red book closed.
    void hideAll();
    void showRedBook(bool open);

    GameContext& ctx_;
    std::function<void()> leaveWonGame_;
};

}  // namespace folianto
