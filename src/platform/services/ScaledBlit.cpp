#include "platform/services/ScaledBlit.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace folianto {

namespace {

// As the painter does: a device pixel shows the picture pixel under its
// centre, and a centre that falls exactly on the edge between two picture
// pixels shows the earlier one.

// The picture pixel that device pixel `device` shows, kept within [first, last].
int pictureIndex(int device, double origin, double scale, int first, int last) {
    const int index = int(std::ceil((device + 0.5 - origin) / scale)) - 1;
    return std::clamp(index, first, last);
}

// The first device pixel that shows picture pixel `from` or a later one.
int firstDevicePixel(double origin, double scale, int from) { return int(std::floor(origin + from * scale - 0.5)) + 1; }

// Formats of 32 bits a pixel, where an opaque pixel is written as it is.
bool holds32BitPixels(QImage::Format f) {
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

void scaleOpaqueInto(QImage& target, const QRect& clip, const QImage& picture, const QRect& area, double scale,
                     QPointF origin) {
    const QRect source = area & picture.rect();
    if (source.isEmpty() || scale <= 0) return;
    const QRect covered(QPoint(firstDevicePixel(origin.x(), scale, source.left()),
                               firstDevicePixel(origin.y(), scale, source.top())),
                        QPoint(firstDevicePixel(origin.x(), scale, source.right() + 1) - 1,
                               firstDevicePixel(origin.y(), scale, source.bottom() + 1) - 1));
    const QRect drawn = covered & clip & target.rect();
    if (drawn.isEmpty()) return;

    // Which picture column each device column shows, worked out once, as
    // runs: picture column runColumn[k] fills runLength[k] device columns.
    static thread_local std::vector<int> runColumn;
    static thread_local std::vector<int> runLength;
    runColumn.clear();
    runLength.clear();
    int longestRun = 0;
    for (int x = drawn.left(); x <= drawn.right(); ++x) {
        const int column = pictureIndex(x, origin.x(), scale, source.left(), source.right());
        if (runColumn.empty() || runColumn.back() != column) {
            runColumn.push_back(column);
            runLength.push_back(0);
        }
        longestRun = std::max(longestRun, ++runLength.back());
    }
    // Plain pointers, so the loops below need not look the vectors up again
    // after every pixel they write.
    const size_t runs = runColumn.size();
    const int* const columnOf = runColumn.data();
    const int* const lengthOf = runLength.data();
    // Drawn at the game's size or larger, every picture column has its run.
    const bool columnsInTurn = columnOf[runs - 1] - columnOf[0] == int(runs) - 1;

    uchar* const targetBits = target.bits();
    const qsizetype targetStride = target.bytesPerLine();
    const size_t rowBytes = size_t(drawn.width()) * sizeof(QRgb);
    int lastRow = -1;
    const QRgb* lastDrawn = nullptr;
    for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
        QRgb* to = reinterpret_cast<QRgb*>(targetBits + y * targetStride) + drawn.left();
        const int row = pictureIndex(y, origin.y(), scale, source.top(), source.bottom());
        if (row == lastRow) {
            // The screen row below shows the same picture row.
            std::memcpy(to, lastDrawn, rowBytes);
            continue;
        }
        lastRow = row;
        lastDrawn = to;
        const QRgb* from = reinterpret_cast<const QRgb*>(picture.constScanLine(row));
        if (longestRun <= 2 && columnsInTurn) {
            // Up to twice the game's size, as on most screens: the picture
            // columns one after the other, each once or twice.
            const QRgb* next = from + columnOf[0];
            QRgb* at = to;
            for (size_t k = 0; k < runs; ++k) {
                const QRgb pixel = next[k] | 0xff000000u;
                *at++ = pixel;
                if (lengthOf[k] == 2) *at++ = pixel;
            }
            continue;
        }
        QRgb* at = to;
        for (size_t k = 0; k < runs; ++k) {
            const QRgb pixel = from[columnOf[k]] | 0xff000000u;
            for (int i = 0; i < lengthOf[k]; ++i) at[i] = pixel;
            at += lengthOf[k];
        }
    }
}

void drawOpaqueScaled(QPainter& painter, QPoint at, const QImage& picture, const QRect& area) {
    const QTransform t = painter.deviceTransform();
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    const bool straight = t.type() <= QTransform::TxScale && qFuzzyCompare(t.m11(), t.m22()) && t.m11() > 0;
    const bool onRasterImage = engine && engine->type() == QPaintEngine::Raster && device &&
                               device->devType() == QInternal::Image && !painter.hasClipping();
    QImage* target = onRasterImage ? static_cast<QImage*>(device) : nullptr;
    // At the game's own size, the painter's copy is as quick as it gets.
    if (!straight || !target || !holds32BitPixels(target->format()) || qFuzzyCompare(t.m11(), 1.0) ||
        picture.depth() != 32) {
        painter.drawImage(QRect(at, area.size()), picture, area);
        return;
    }
    // Where the picture's (0, 0) lands on the device.
    const QPointF origin = t.map(QPointF(at - area.topLeft()));
    const QRegion clip = engine->systemClip();
    if (clip.isEmpty()) {
        scaleOpaqueInto(*target, target->rect(), picture, area, t.m11(), origin);
        return;
    }
    for (const QRect& part : clip) scaleOpaqueInto(*target, part, picture, area, t.m11(), origin);
}

}  // namespace folianto
