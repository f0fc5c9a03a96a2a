#include "game/LibraryMap.h"

#include <vector>

#include "game/PlayTimers.h"
#include "render/ShelfMap.h"
#include "state/GameContext.h"

namespace folianto {

void LibraryMap::toggle() {
    if (!ctx_.running) return;
    GameState& s = ctx_.state;
    s.libraryMapShown = !s.libraryMapShown;
    ctx_.view.setLibraryMapShown(s.libraryMapShown);
    const int generation = ctx_.gameGeneration;
    if (!ctx_.letMessagesRunStillPlaying(Pump::LibraryMapToggled, generation)) return;  // the door was clicked meanwhile
    draw();
    if (!s.libraryMapShown)
        resumePlay(ctx_);
    else
        pausePlay(ctx_);
}

void LibraryMap::draw() {
    const GameState& s = ctx_.state;
    if (ctx_.maps.libraryMap.isNull()) return;
    std::vector<QPoint> shelves;
    shelves.reserve(kShelfCount);
    for (int i = 1; i <= kShelfCount; ++i) shelves.emplace_back(s.shelfX[i], s.shelfY[i]);
    drawShelfMap(ctx_.maps.libraryMap, shelves, ctx_.sprites.ImageList2, kShelfFrame);
    ctx_.view.showMap(MapCanvas::LibraryMap, ctx_.maps.libraryMap);
}

}  // namespace folianto
