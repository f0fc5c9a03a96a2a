#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>


namespace folianto {

struct GameContext;
class World;

// The four search computers. Ctrl on a usable one may open its terminal,
// which offers the wanted books not yet found; choosing one shows a map with
// the shelves that hold it outlined in red. A computer serves once per game
// (its screen goes dark), unless the hero holds both the chip and the
// screwdriver.
class SearchComputer {
public:
    SearchComputer(GameContext& ctx, World& world) : ctx_(ctx), world_(world) {}

    // Tries the computers the hero stands at, 1 to 4; true when one answered
    // and its terminal opened.
    bool check();

    void chooseBook(int slot);         // a click on the book button of a wanted slot
    void refreshMap();                 // a click on the chosen book's picture
    void powerButton();                // "Aus": closes before a choice and gives the use back
    void closeThroughMap();            // a press on the map

    // Puts the terminal's inside back as it is before an opening: the book
    // choice shown, no map, the power button working, the empty picture.
    void resetInside();

private:
    void openTerminal(int computer);
    // Hides the terminal, its inside put back for the next opening, and lets
    // play go on.
    void closeTerminal(const char* lookupFailure);
    // Shows or hides the three panels around the terminal, each on its own.
    void showOuterPanels(bool show, const char* lookupFailure);
    void buildMap(int book, const QString& sound);
    // Whether a press now still belongs to the click that chose the book.
    bool withinChoice() const;

    GameContext& ctx_;
    World& world_;
    // When the last choice was made, and again when its map was drawn.
    std::optional<qint64> choiceAt_;
    int closings_ = 0;  // counts every closing of the terminal
};

}  // namespace folianto
