#include "render/SearchMap.h"

#include "platform/services/Canvas.h"
#include "platform/services/SpriteList.h"
#include "render/MapDrawing.h"
#include "render/Shrink.h"

namespace folianto {

namespace {
// The library is laid one pixel in from the scratch picture's corner.
const QPoint kWorldOnScratch(1, 1);
// The library is squashed some 3.5 times across and 7.3 times down: every
// column and every third row of the world are plenty. Around the marked
// shelves every pixel counts, so their outlines stay a clear red.
constexpr int kWorldStepX = 1;
constexpr int kWorldStepY = 3;
}  // namespace

void drawSearchMap(QImage& canvas, const QImage& world, const std::vector<QPoint>& shelves,
                   const SpriteList& outlines, int markFrame) {
    if (canvas.isNull()) return;
    MapDrawing map(canvas, kSearchMapTarget);
    shrinkInto(canvas, kSearchMapTarget, world, MapDrawing::kShown.translated(-kWorldOnScratch), kWorldStepX,
               kWorldStepY);
    for (const QPoint& shelf : shelves) {
        map.redrawOver(QRect(shelf, outlines.frameSize()), [&](QImage& patch, const QRect& area) {
            copyRect(patch, QPoint(0, 0), world, area.translated(-kWorldOnScratch));
            for (const QPoint& other : shelves)
                outlines.draw(patch, markFrame, other.x() - area.left(), other.y() - area.top());
        });
    }
}

}  // namespace folianto
