#pragma once
#include <QImage>
#include <QRect>

class QPainter;

namespace folianto {

// Draws the `area` of an opaque picture 1:1 at `at` in the painter's own
// coordinates, as QPainter::drawImage does without smoothing, but quicker
// where the screen is drawn larger than the game: each row of the picture is
// scaled once, and the screen rows it covers after the first are copies of
// it. It writes straight into the raster image the painter paints on, within
// the painter's clip; where that cannot be done (another kind of device, a
// turned or sheared painter), it leaves the drawing to the painter.
void drawOpaqueScaled(QPainter& painter, QPoint at, const QImage& picture, const QRect& area);

// The same on a plain target image: `area` of `picture`, scaled by `scale`,
// drawn so that the picture's (0, 0) lands on `origin` (in the target's
// pixels). Pixels outside `clip` stay as they are.
void scaleOpaqueInto(QImage& target, const QRect& clip, const QImage& picture, const QRect& area, double scale,
                     QPointF origin);

}  // namespace folianto
