#pragma once
#include <QImage>
#include <QRect>

namespace folianto {

// Shrinks the `source` rectangle of `from` into the `target` rectangle of
// `to`: each target pixel becomes the average of the source area it covers
// (a box filter, so fine detail blends instead of flickering). Only target
// pixels inside `to` are computed. With a `step` above 1, every step-th row
// and column of each area is sampled. Both images must be 32-bit
// premultiplied ARGB; anything else is left alone.
void shrinkInto(QImage& to, const QRect& target, const QImage& from, const QRect& source, int step = 1);
// As above, sampling every stepX-th column and every stepY-th row.
void shrinkInto(QImage& to, const QRect& target, const QImage& from, const QRect& source, int stepX, int stepY);

}  // namespace folianto
