#pragma once
#include "state/GameView.h"
#include "state/Table.h"

namespace folianto {

struct GameContext;
class World;

// Sets up a new game: the book tables, the library floor with shelves,
// computers and items, the figures' start places, then starts play.
class Setup {
public:
    Setup(GameContext& ctx, World& world) : ctx_(ctx), world_(world) {}
    void run();  // the first tick of initializierung

private:
    void resetControlBar();
    void placePanels();
    void placeFigures();
    void placeCovers();
    template <int N>
    void drawBookTable(Table<int, N>& table, int n, BookTable record);
    void loadCovers();
    void buildLibrary();
    void startPlay();

    GameContext& ctx_;
    World& world_;
};

}  // namespace folianto
