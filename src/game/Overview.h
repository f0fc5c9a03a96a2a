#pragma once
#include <QString>
class QWidget;

namespace folianto {

struct GameContext;

// The book overview: the red book opens an animated book showing the
// wanted books still to find and those found. The animation step lives in
// Timer1's tag: 0 when idle, counting up from 0 while opening and down
// from 15 while closing.
class Overview {
public:
    // The caption of the left page that marks a won game.
    static inline const QString kWonCaption = QStringLiteral("Gewonnen");
    // A found book's cover stands this far right of its home on the left
    // page; one whose left edge lies right of kFoundPageEdge counts as found.
    static constexpr int kFoundPageShift = 290;
    static constexpr int kFoundPageEdge = 270;

    explicit Overview(GameContext& ctx) : ctx_(ctx) {}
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
    // Hides (or hides and shows again) the twelve covers, each looked up by name.
    void eachCover(bool showAgain);
    void showClosedBook();

    GameContext& ctx_;
};

}  // namespace folianto
