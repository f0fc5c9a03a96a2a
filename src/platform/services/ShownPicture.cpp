/*
 * Keeps a copy of the pixels a window shows and compares new pictures with it on a fixed grid of
 * tiles. Comparing changes nothing; takeChanges() passes what changedIn() found on to take(),
 * which complete() and nowShows() go through too. There pixels are copied and tiles marked known,
 * and a tile's pixels count in a comparison only once it is marked. A picture that cannot be
 * compared is reported as changed throughout, and taking it makes its tiles unknown.
 */
#include "platform/services/ShownPicture.h"

#include <algorithm>
#include <cstring>

namespace folianto {

namespace {

// Whether the `width` x `height` pixels at `inA` of `a` and at `inB` of `b` differ.
bool differ(const QImage& a, QPoint inA, const QImage& b, QPoint inB, int width, int height) {
    // Four bytes a pixel holds only because comparable() has let through nothing but 32-bit
    // pictures.
    const size_t bytes = size_t(width) * 4;
    for (int y = 0; y < height; ++y)
        if (std::memcmp(a.constScanLine(inA.y() + y) + inA.x() * 4, b.constScanLine(inB.y() + y) + inB.x() * 4, bytes))
            return true;
    return false;
}

void copyPart(QImage& to, const QRect& part, const QImage& from, QPoint toSource) {
    const size_t bytes = size_t(part.width()) * 4;
    for (int y = part.top(); y <= part.bottom(); ++y)
        std::memcpy(to.scanLine(y) + part.left() * 4, from.constScanLine(y + toSource.y()) + (part.left() + toSource.x()) * 4,
                    bytes);
}

}  // namespace

// Sizes round up to whole tiles: a width of 100 gives (100 + 15) / 16 = 7 columns, the last 4
// pixels wide.
ShownPicture::ShownPicture(QSize size)
    : shown_(size, QImage::Format_RGB32),
      columns_((size.width() + kTile - 1) / kTile),
      known_(size_t(columns_) * size_t((size.height() + kTile - 1) / kTile), false) {
    shown_.fill(Qt::black);
}

bool ShownPicture::comparable(const QRect& drawn, const QImage& picture, QPoint toSource) const {
    return picture.depth() == 32 && picture.rect().contains(drawn.translated(toSource));
}

QRegion ShownPicture::changedIn(const QRect& area, const QImage& picture, const QRect& source) const {
    const QRect drawn = area & shown_.rect();
    const QPoint toSource = source.topLeft() - area.topLeft();
    // The area goes back unclipped here, not cut to the window.
    if (drawn.isEmpty() || !comparable(drawn, picture, toSource)) return QRegion(area);
    // Tile by tile (on the window's grid of tiles), row of tiles by row of
    // tiles, left to right: each run of changed tiles one rectangle, in the
    // order a region keeps them.
    changed_.clear();
    for (int row = drawn.top() / kTile; row <= drawn.bottom() / kTile; ++row) {
        for (int column = drawn.left() / kTile; column <= drawn.right() / kTile; ++column) {
            const QRect tile = QRect(column * kTile, row * kTile, kTile, kTile) & drawn;
            // An unknown tile counts as changed without a look at its pixels, which may never have
            // been shown.
            const bool changed = !known(row, column) ||
                                 differ(shown_, tile.topLeft(), picture, tile.topLeft() + toSource, tile.width(), tile.height());
            if (!changed) continue;
            // With drawn from x 20 to 40, tiles 20-31 and 32-40 join into 20-40. The equal top
            // keeps a run from going on into the next row of tiles.
            if (!changed_.empty() && changed_.back().top() == tile.top() && changed_.back().right() + 1 == tile.left())
                changed_.back().setRight(tile.right());
            else
                changed_.push_back(tile);
        }
    }
    QRegion region;
    // setRects() relies on sorted rectangles that do not overlap, with one height for each top;
    // the loops and the common clipping to drawn give that.
    region.setRects(changed_.data(), int(changed_.size()));
    return region;
}

QRegion ShownPicture::takeChanges(const QRect& area, const QImage& picture, const QRect& source) {
    const QRegion changed = changedIn(area, picture, source);
    const QPoint toSource = source.topLeft() - area.topLeft();
    for (const QRect& part : changed) take(part, picture, part.translated(toSource), Copy::All);
    return changed;
}

void ShownPicture::complete(const QRect& area, const QImage& picture, const QRect& source) {
    take(area, picture, source, Copy::WhereNotKnown);
}

void ShownPicture::nowShows(const QRect& area, const QImage& picture, const QRect& source) {
    take(area, picture, source, Copy::All);
}

void ShownPicture::take(const QRect& area, const QImage& picture, const QRect& source, Copy which) {
    const QRect drawn = area & shown_.rect();
    if (drawn.isEmpty()) return;
    const QPoint toSource = source.topLeft() - area.topLeft();
    if (!comparable(drawn, picture, toSource)) {
        // This holds for complete() too: tiles known before are lost.
        forget(drawn);
        return;
    }
    // A tile taken whole is known from now on; one taken in part stays as
    // known as it was (its other pixels did not change).
    for (int row = drawn.top() / kTile; row <= drawn.bottom() / kTile; ++row)
        for (int column = drawn.left() / kTile; column <= drawn.right() / kTile; ++column) {
            if (which == Copy::WhereNotKnown && known(row, column)) continue;
            // Clipped to the window, so that a tile cut off by its edge can still be covered whole
            // and become known.
            const QRect tile = QRect(column * kTile, row * kTile, kTile, kTile) & shown_.rect();
            copyPart(shown_, tile & drawn, picture, toSource);
            if (drawn.contains(tile)) known(row, column) = true;
        }
}

// A tile touched only in part is forgotten whole, since there is one flag a tile.
void ShownPicture::forget(const QRect& area) {
    const QRect drawn = area & shown_.rect();
    if (drawn.isEmpty()) return;
    for (int row = drawn.top() / kTile; row <= drawn.bottom() / kTile; ++row)
        for (int column = drawn.left() / kTile; column <= drawn.right() / kTile; ++column) known(row, column) = false;
}

// In bounds starting at 0,0, a 10 x 10 part at that corner becomes 11 x 11; parts that then
// overlap are united.
QRegion widenedByAPixel(const QRegion& region, const QRect& bounds) {
    QRegion wider;
    for (const QRect& part : region) wider += part.adjusted(-1, -1, 1, 1) & bounds;
    return wider;
}

}  // namespace folianto
