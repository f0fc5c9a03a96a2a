#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>
#include <vector>

namespace folianto {

class SpriteList;

// Where the search map lands in its map area: the scratch bitmap's
// (1, 1)..(2000, 2000) goes to (1, 1)..(569, 273), so the square library is
// shown 568 wide and 272 high.
inline const QRect kSearchMapSource(1, 1, 1999, 1999);
inline const QRect kSearchMapTarget(1, 1, 568, 272);

// The map a search computer shows for a chosen book: the library `world`
// laid on a 2000 x 2000 scratch bitmap one pixel in from its corner, frame
// `markFrame` of `outlines` (a red outline of a shelf's size) drawn at each
// of `shelves`, the shelves' own places, and the whole shrunk into
// `canvas`, a 32-bit premultiplied image.
void drawSearchMap(QImage& canvas, const QImage& world, const std::vector<QPoint>& shelves,
                   const SpriteList& outlines, int markFrame);

}  // namespace folianto
