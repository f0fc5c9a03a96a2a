#include "render/MapDrawing.h"

#include <algorithm>

#include "platform/services/Canvas.h"
#include "render/Shrink.h"

namespace folianto {

namespace {

// Where target index i of `count` starts on an axis of the source, as the
// shrink works it out.
int spanStart(int i, int count, int start, int length) {
    return start + int(qint64(i) * length / count);
}

// The target indices [first, last) on one axis whose areas overlap source
// [from, to), and the source they cover.
struct AxisPart {
    int first, last;
    int sourceFirst, sourceLast;
};
AxisPart partOver(int from, int to, int count, int start, int length) {
    AxisPart part{count, 0, 0, 0};
    for (int i = 0; i < count; ++i) {
        if (spanStart(i + 1, count, start, length) > from && spanStart(i, count, start, length) < to) {
            part.first = std::min(part.first, i);
            part.last = i + 1;
        }
    }
    part.sourceFirst = spanStart(part.first, count, start, length);
    part.sourceLast = spanStart(part.last, count, start, length);
    return part;
}

}  // namespace

void MapDrawing::redrawOver(const QRect& box, const std::function<void(QImage&, const QRect&)>& paint) {
    const QRect& t = target_;
    const AxisPart xs = partOver(box.left(), box.right() + 1, t.width(), kShown.left(), kShown.width());
    const AxisPart ys = partOver(box.top(), box.bottom() + 1, t.height(), kShown.top(), kShown.height());
    if (xs.first >= xs.last || ys.first >= ys.last) return;
    const QRect mapPart = QRect(t.left() + xs.first, t.top() + ys.first, xs.last - xs.first, ys.last - ys.first)
                              .intersected(canvas_.rect());
    if (mapPart.isEmpty()) return;
    const QRect area(QPoint(xs.sourceFirst, ys.sourceFirst), QPoint(xs.sourceLast - 1, ys.sourceLast - 1));

    QImage patch = makeBitmap(area.width(), area.height(), Qt::transparent);
    paint(patch, area);
    // The part of the canvas, as an image of its own sharing the canvas's pixels.
    QImage part(canvas_.scanLine(mapPart.top()) + mapPart.left() * 4, mapPart.width(), mapPart.height(),
                canvas_.bytesPerLine(), canvas_.format());
    shrinkInto(part, t.translated(-mapPart.topLeft()), patch, kShown.translated(-area.topLeft()));
}

}  // namespace folianto
