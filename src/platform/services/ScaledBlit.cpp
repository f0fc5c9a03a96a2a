#include "platform/services/ScaledBlit.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <climits>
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

// Which picture pixel each device pixel of a line shows (before it is kept
// within a picture's part), for one origin and scale: worked out once for
// the length of the target's lines, then read by every drawing at that place
// and scale. A repaint of many small parts of the screen asks for the same
// columns again and again, and the division that answers would cost as much
// as drawing them.
class DeviceToPicture {
public:
    const int* forLine(int length, double origin, double scale) {
        if (origin != origin_ || scale != scale_ || int(index_.size()) < length) {
            origin_ = origin;
            scale_ = scale;
            index_.resize(size_t(std::max(length, int(index_.size()))));
            for (int device = 0; device < int(index_.size()); ++device)
                index_[size_t(device)] = pictureIndex(device, origin, scale, INT_MIN, INT_MAX);
        }
        return index_.data();
    }

private:
    double origin_ = -1, scale_ = -1;
    std::vector<int> index_;
};

// The first device pixel that shows picture pixel `from` or a later one.
int firstDevicePixel(double origin, double scale, int from) { return int(std::floor(origin + from * scale - 0.5)) + 1; }

// Formats of 32 bits a pixel, where an opaque pixel is written as it is.
bool holds32BitPixels(QImage::Format f) {
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

// One picture row across a device row, run by run, pixel by pixel.
void fillRuns(QRgb* at, const QRgb* from, const int* columnOf, const int* lengthOf, size_t runs) {
    for (size_t k = 0; k < runs; ++k) {
        const QRgb pixel = from[columnOf[k]] | 0xff000000u;
        for (int i = 0; i < lengthOf[k]; ++i) at[i] = pixel;
        at += lengthOf[k];
    }
}

// The same where every picture column fills at most kBlock device columns
// (a screen up to kBlock times the game's size): each picture pixel is
// written as one block of kBlock copies, a single wide store, and the next
// block starts where its run ends, over the copies this run did not need.
// Near the row's end, where a block would reach past it, pixel by pixel.
template <int kBlock>
void fillRunsInBlocks(QRgb* at, const QRgb* end, const QRgb* from, const int* columnOf, const int* lengthOf,
                      size_t runs) {
    size_t k = 0;
    for (; k < runs && at + kBlock <= end; ++k) {
        const QRgb pixel = from[columnOf[k]] | 0xff000000u;
        QRgb block[kBlock];
        for (QRgb& copy : block) copy = pixel;
        std::memcpy(at, block, sizeof block);
        at += lengthOf[k];
    }
    fillRuns(at, from, columnOf + k, lengthOf + k, runs - k);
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
    static thread_local DeviceToPicture columnsShown, rowsShown;
    const int* const columnShown = columnsShown.forLine(target.width(), origin.x(), scale);
    const int* const rowShown = rowsShown.forLine(target.height(), origin.y(), scale);
    for (int x = drawn.left(); x <= drawn.right(); ++x) {
        const int column = std::clamp(columnShown[x], source.left(), source.right());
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
        const int row = std::clamp(rowShown[y], source.top(), source.bottom());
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
        const QRgb* const end = to + drawn.width();
        if (longestRun <= 4)
            fillRunsInBlocks<4>(to, end, from, columnOf, lengthOf, runs);  // 4K screens
        else if (longestRun <= 8)
            fillRunsInBlocks<8>(to, end, from, columnOf, lengthOf, runs);
        else
            fillRuns(to, from, columnOf, lengthOf, runs);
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
