#pragma once
#include <QImage>
#include <QRect>
#include <QRegion>
#include <vector>

namespace folianto {

// What the screen shows of a window's drawing, at the window's own pixels,
// and where a new picture differs from it. A window that repaints only
// those parts writes only the screen pixels that change: on a screen four
// times the game's size the library's floor, one flat colour, stays as it is
// while Pello walks over it, and its pixels are not written again.
class ShownPicture {
public:
    // Changes are told in tiles of this many of the window's pixels a side.
    static constexpr int kTile = 16;

    // The window's size, in its own pixels; nothing is known shown yet.
    explicit ShownPicture(QSize size);

    // The parts of `area` (in tiles, clipped to `area`) where the `source`
    // rectangle of `picture`, drawn 1:1 onto `area`, differs from what shows
    // there now, or where nothing is known to show yet.
    QRegion changedIn(const QRect& area, const QImage& picture, const QRect& source) const;

    // The `source` rectangle of `picture` now shows on `area` (both of the
    // same size).
    void nowShows(const QRect& area, const QImage& picture, const QRect& source);

    // Something not kept here now shows on `area`.
    void forget(const QRect& area);

private:
    bool comparable(const QRect& drawn, const QImage& picture, QPoint toSource) const;

    QImage shown_;
    int columns_;              // tiles a row
    std::vector<bool> known_;  // whether shown_ holds what a tile shows, row by row
    mutable std::vector<QRect> changed_;  // kept between calls: no allocation a frame
};

}  // namespace folianto
