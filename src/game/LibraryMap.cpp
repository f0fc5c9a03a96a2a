#include "game/LibraryMap.h"

#include <vector>

#include "game/PlayTimers.h"
#include "platform/PaintBox.h"
#include "render/ShelfMap.h"
#include "state/GameContext.h"
#include "ui_Form1.h"

namespace folianto {

void LibraryMap::toggle() {
    if (!ctx_.running) return;
    QWidget& panel = *ctx_.ui.Panel5;
    panel.setVisible(panel.isHidden());
    const int generation = ctx_.gameGeneration;
    if (!ctx_.pumpMessagesStillPlaying(generation)) return;  // the door was clicked meanwhile
    draw();
    if (panel.isHidden())
        resumePlay(ctx_);
    else
        pausePlay(ctx_);
}

void LibraryMap::draw() {
    const GameState& s = ctx_.state;
    std::vector<QPoint> shelves;
    shelves.reserve(kShelfCount);
    for (int i = 1; i <= kShelfCount; ++i) shelves.emplace_back(s.shelfX[i], s.shelfY[i]);
    PaintBox& map = *ctx_.ui.PaintBox2;
    drawShelfMap(map.canvas(), shelves, ctx_.sprites.ImageList2, kShelfFrame);
    map.canvasChanged();
}

}  // namespace folianto
