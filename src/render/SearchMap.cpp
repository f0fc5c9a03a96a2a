#include "render/SearchMap.h"

#include "platform/Canvas.h"
#include "platform/SpriteList.h"
#include "render/MapDrawing.h"
#include "render/Shrink.h"

namespace folianto {

namespace {
// The library is laid one pixel in from the scratch picture's corner.
const QPoint kWorldOnScratch(1, 1);
// Every second row and column of the world is plenty for the squashed
// library; around the marked shelves every pixel counts, so their outlines
// stay a clear red.
constexpr int kWorldStep = 2;
}  // namespace

void drawSearchMap(QImage& canvas, const QImage& world, const std::vector<QPoint>& shelves,
                   const SpriteList& outlines, int markFrame) {
    MapDrawing map(canvas, kSearchMapTarget);
    shrinkInto(canvas, kSearchMapTarget, world, MapDrawing::kShown.translated(-kWorldOnScratch), kWorldStep);
    for (const QPoint& shelf : shelves) {
        map.redrawOver(QRect(shelf, outlines.frameSize()), [&](QImage& patch, const QRect& area) {
            copyRect(patch, QPoint(0, 0), world, area.translated(-kWorldOnScratch));
            for (const QPoint& other : shelves)
                outlines.draw(patch, markFrame, other.x() - area.left(), other.y() - area.top());
        });
    }
}

}  // namespace folianto
