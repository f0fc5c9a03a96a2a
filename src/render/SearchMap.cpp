#include "render/SearchMap.h"

#include "platform/SpriteList.h"
#include "render/Shrink.h"

namespace folianto {

namespace {

// The library is laid one pixel in from the scratch bitmap's corner, so
// scratch point (1, 1) is world point (0, 0): in world terms the map shows
// this part of the world.
const QRect kWorldShown = kSearchMapSource.translated(-1, -1);
// Outlines go on at the shelves' own places on the scratch bitmap, that is
// one pixel up and left of the shelves in the world.
const QPoint kOutlineShift(-1, -1);

// Every second row and column of the world is plenty for the squashed
// library; the marked shelves count every pixel, so their outlines stay
// a clear red.
constexpr int kWorldStep = 2;

// The part [first, last) of one axis that target index i of `count` shows,
// as the shrink works it out.
int spanStart(int i, int count, int start, int length) {
    return start + int(qint64(i) * length / count);
}

// The target indices [first, last) on one axis whose areas overlap source
// [from, to), and the source they cover.
struct AxisPart {
    int first = 0, last = 0;        // target indices, relative to the target's start
    int sourceFirst = 0, sourceLast = 0;
};
AxisPart partOver(int from, int to, int count, int start, int length) {
    AxisPart part{count, 0, 0, 0};
    for (int i = 0; i < count; ++i) {
        const int a = spanStart(i, count, start, length), b = spanStart(i + 1, count, start, length);
        if (b > from && a < to) {
            part.first = std::min(part.first, i);
            part.last = i + 1;
        }
    }
    part.sourceFirst = spanStart(part.first, count, start, length);
    part.sourceLast = spanStart(part.last, count, start, length);
    return part;
}

// The map pixels over one marked shelf, worked out anew from the world with
// the outlines drawn in.
void markShelf(QImage& canvas, const QImage& world, QPoint shelf, const std::vector<QPoint>& shelves,
               const SpriteList& outlines, int markFrame) {
    const QRect outline(shelf + kOutlineShift, outlines.frameSize());
    const QRect& t = kSearchMapTarget;
    const AxisPart xs = partOver(outline.left(), outline.right() + 1, t.width(), kWorldShown.left(), kWorldShown.width());
    const AxisPart ys = partOver(outline.top(), outline.bottom() + 1, t.height(), kWorldShown.top(), kWorldShown.height());
    if (xs.first >= xs.last || ys.first >= ys.last) return;
    const QRect mapPart = QRect(t.left() + xs.first, t.top() + ys.first, xs.last - xs.first, ys.last - ys.first)
                              .intersected(canvas.rect());
    if (mapPart.isEmpty()) return;
    const QRect worldPart(QPoint(xs.sourceFirst, ys.sourceFirst), QPoint(xs.sourceLast - 1, ys.sourceLast - 1));

    QImage patch = world.copy(worldPart);  // outside the world: transparent black, as on the scratch
    for (const QPoint& other : shelves)
        outlines.draw(patch, markFrame, other.x() + kOutlineShift.x() - worldPart.left(),
                      other.y() + kOutlineShift.y() - worldPart.top());
    // The part of the canvas, as an image of its own sharing the canvas's pixels.
    QImage part(canvas.scanLine(mapPart.top()) + mapPart.left() * 4, mapPart.width(), mapPart.height(),
                canvas.bytesPerLine(), canvas.format());
    shrinkInto(part, t.translated(-mapPart.topLeft()), patch, kWorldShown.translated(-worldPart.topLeft()));
}

}  // namespace

void drawSearchMap(QImage& canvas, const QImage& world, const std::vector<QPoint>& shelves,
                   const SpriteList& outlines, int markFrame) {
    shrinkInto(canvas, kSearchMapTarget, world, kWorldShown, kWorldStep);
    for (const QPoint& shelf : shelves) markShelf(canvas, world, shelf, shelves, outlines, markFrame);
}

}  // namespace folianto
