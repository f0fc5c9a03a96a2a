#pragma once
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <vector>

namespace folianto {

class SpriteList;

// The library map: the shelves alone on olive ground, the square library
// squashed into (1, 1)..(757, 457) of the map area.
inline const QRect kShelfMapTarget(1, 1, 756, 456);
inline const QColor kShelfMapGround(198, 198, 0);

// Draws the shelves at `shelves` (frame `shelfFrame` of `sprites`, at their
// world places) onto the map in `canvas`, a 32-bit premultiplied image.
void drawShelfMap(QImage& canvas, const std::vector<QPoint>& shelves, const SpriteList& sprites, int shelfFrame);

}  // namespace folianto
