#include "render/SearchMap.h"

#include "platform/Canvas.h"
#include "platform/SpriteList.h"
#include "render/Shrink.h"
#include "render/World.h"

namespace folianto {

void drawSearchMap(QImage& canvas, const QImage& world, const std::vector<QPoint>& shelves,
                   const SpriteList& outlines, int markFrame) {
    QImage scratch(kWorldSize, kWorldSize, QImage::Format_ARGB32_Premultiplied);
    // Its top row and left column stay unwritten: the map starts at (1, 1).
    copyRect(scratch, QPoint(1, 1), world, world.rect());
    for (const QPoint& shelf : shelves) outlines.draw(scratch, markFrame, shelf.x(), shelf.y());
    shrinkInto(canvas, kSearchMapTarget, scratch, kSearchMapSource);
}

}  // namespace folianto
