#include "platform/services/Canvas.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace folianto {

QImage makeBitmap(int width, int height, QColor fill) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void drawImageAt(QImage& target, const QImage& picture, QPoint at) {
    if (picture.isNull() || target.isNull()) return;
    QPainter p(&target);
    p.drawImage(at, picture);
}

void copyImageAt(QImage& target, const QImage& picture, QPoint at) {
    copyRect(target, at, picture, picture.rect());
}

namespace {
// Copies a block of whole rows, such as a world, in pieces. One memcpy of
// megabytes takes the C library's way for blocks larger than the cache,
// whose stores go around the cache, and on the machines we measured a world
// copies in three quarters of the time as pieces that each fit the cache.
void copyBlock(uchar* to, const uchar* from, std::size_t bytes) {
    constexpr std::size_t kPiece = 128 * 1024;
    for (std::size_t done = 0; done < bytes; done += kPiece)
        std::memcpy(to + done, from + done, std::min(kPiece, bytes - done));
}
}  // namespace

void copyRect(QImage& to, QPoint at, const QImage& from, const QRect& source) {
    if (to.isNull() || from.isNull()) return;
    // Clip the source to `from`, then the destination to `to`, moving both together.
    QRect src = source.intersected(from.rect());
    QPoint dst = at + (src.topLeft() - source.topLeft());
    QRect dstRect = QRect(dst, src.size()).intersected(to.rect());
    if (dstRect.isEmpty()) return;
    src = QRect(src.topLeft() + (dstRect.topLeft() - dst), dstRect.size());
    if (from.format() == to.format() && from.depth() == 32) {
        const int bytes = dstRect.width() * 4;
        if (bytes == from.bytesPerLine() && bytes == to.bytesPerLine()) {
            copyBlock(to.scanLine(dstRect.top()), from.constScanLine(src.top()), std::size_t(bytes) * dstRect.height());
            return;
        }
        for (int y = 0; y < dstRect.height(); ++y) {
            const uchar* s = from.constScanLine(src.top() + y) + src.left() * 4;
            uchar* d = to.scanLine(dstRect.top() + y) + dstRect.left() * 4;
            std::memcpy(d, s, bytes);
        }
        return;
    }
    QPainter p(&to);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(dstRect.topLeft(), from, src);
}

void stretchCopy(QImage& to, const QRect& target, const QImage& from, const QRect& source) {
    if (to.isNull() || from.isNull() || target.isEmpty() || source.isEmpty()) return;
    const QImage part = from.copy(source);  // outside parts come out transparent/black
    const QImage scaled =
        part.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter p(&to);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(target.topLeft(), scaled);
}

void fillRect(QImage& target, const QRect& rect, QColor colour) {
    if (target.isNull()) return;
    QPainter p(&target);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(rect, colour);
}

void writeText(QImage& target, QPoint at, const QString& text, QColor ink, QColor background) {
    if (target.isNull()) return;
    QPainter p(&target);
    const QFont font = QGuiApplication::font();
    p.setFont(font);
    const QFontMetrics metrics(font);
    const QRect box(at, QSize(metrics.horizontalAdvance(text) + 2, metrics.height()));
    p.fillRect(box, background);
    p.setPen(ink);
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
}

}  // namespace folianto
