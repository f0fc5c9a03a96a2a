#include "platform/services/ShownPicture.h"

#include <algorithm>
#include <cstring>

namespace folianto {

namespace {

// Whether the `width` x `height` pixels at `inA` of `a` and at `inB` of `b` differ.
bool differ(const QImage& a, QPoint inA, const QImage& b, QPoint inB, int width, int height) {
    const size_t bytes = size_t(width) * 4;
    for (int y = 0; y < height; ++y)
        if (std::memcmp(a.constScanLine(inA.y() + y) + inA.x() * 4, b.constScanLine(inB.y() + y) + inB.x() * 4, bytes))
            return true;
    return false;
}

}  // namespace

ShownPicture::ShownPicture(QSize size)
    : shown_(size, QImage::Format_RGB32),
      columns_((size.width() + kTile - 1) / kTile),
      known_(size_t(columns_) * size_t((size.height() + kTile - 1) / kTile), false) {}

bool ShownPicture::comparable(const QRect& drawn, const QImage& picture, QPoint toSource) const {
    return picture.depth() == 32 && picture.rect().contains(drawn.translated(toSource));
}

QRegion ShownPicture::changedIn(const QRect& area, const QImage& picture, const QRect& source) const {
    const QRect drawn = area & shown_.rect();
    const QPoint toSource = source.topLeft() - area.topLeft();
    if (drawn.isEmpty() || !comparable(drawn, picture, toSource)) return QRegion(area);
    // Tile by tile (on the window's grid of tiles), row of tiles by row of
    // tiles, left to right: each run of changed tiles one rectangle, in the
    // order a region keeps them.
    changed_.clear();
    const int firstRow = drawn.top() / kTile, lastRow = drawn.bottom() / kTile;
    const int firstColumn = drawn.left() / kTile, lastColumn = drawn.right() / kTile;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const QRect tile = QRect(column * kTile, row * kTile, kTile, kTile) & drawn;
            const bool changed = !known_[size_t(row) * size_t(columns_) + size_t(column)] ||
                                 differ(shown_, tile.topLeft(), picture, tile.topLeft() + toSource, tile.width(), tile.height());
            if (!changed) continue;
            if (!changed_.empty() && changed_.back().top() == tile.top() && changed_.back().right() + 1 == tile.left())
                changed_.back().setRight(tile.right());
            else
                changed_.push_back(tile);
        }
    }
    QRegion region;
    region.setRects(changed_.data(), int(changed_.size()));
    return region;
}

void ShownPicture::forget(const QRect& area) {
    const QRect drawn = area & shown_.rect();
    if (drawn.isEmpty()) return;
    for (int row = drawn.top() / kTile; row <= drawn.bottom() / kTile; ++row)
        for (int column = drawn.left() / kTile; column <= drawn.right() / kTile; ++column)
            known_[size_t(row) * size_t(columns_) + size_t(column)] = false;
}

void ShownPicture::nowShows(const QRect& area, const QImage& picture, const QRect& source) {
    const QRect drawn = area & shown_.rect();
    if (drawn.isEmpty()) return;
    const QPoint toSource = source.topLeft() - area.topLeft();
    const bool copied = comparable(drawn, picture, toSource);
    if (copied) {
        const size_t bytes = size_t(drawn.width()) * 4;
        for (int y = drawn.top(); y <= drawn.bottom(); ++y)
            std::memcpy(shown_.scanLine(y) + drawn.left() * 4,
                        picture.constScanLine(y + toSource.y()) + (drawn.left() + toSource.x()) * 4, bytes);
    }
    // A tile drawn whole is known from now on; one drawn in part stays as
    // known as it was (its other pixels did not change); one shown from a
    // picture that cannot be kept is no longer known.
    for (int row = drawn.top() / kTile; row <= drawn.bottom() / kTile; ++row)
        for (int column = drawn.left() / kTile; column <= drawn.right() / kTile; ++column) {
            const QRect tile = QRect(column * kTile, row * kTile, kTile, kTile) & shown_.rect();
            std::vector<bool>::reference known = known_[size_t(row) * size_t(columns_) + size_t(column)];
            if (!copied)
                known = false;
            else if (drawn.contains(tile))
                known = true;
        }
}

}  // namespace folianto
