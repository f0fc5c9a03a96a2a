#include "render/ShelfMap.h"

#include "platform/services/Canvas.h"
#include "platform/services/SpriteList.h"
#include "render/MapDrawing.h"

namespace folianto {

void drawShelfMap(QImage& canvas, const std::vector<QPoint>& shelves, const SpriteList& sprites, int shelfFrame) {
    if (canvas.isNull()) return;
    MapDrawing map(canvas, kShelfMapTarget);
    // The plain ground shrinks to itself.
    fillRect(canvas, kShelfMapTarget, kShelfMapGround);
    for (const QPoint& shelf : shelves) {
        map.redrawOver(QRect(shelf, sprites.frameSize()), [&](QImage& patch, const QRect& area) {
            patch.fill(kShelfMapGround);
            for (const QPoint& other : shelves)  // in their order: a later shelf covers an earlier one
                sprites.draw(patch, shelfFrame, other.x() - area.left(), other.y() - area.top());
        });
    }
}

}  // namespace folianto
