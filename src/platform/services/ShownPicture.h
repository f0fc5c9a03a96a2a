#pragma once
#include <QImage>
#include <QRect>
#include <QRegion>
#include <vector>

namespace folianto {

// What a window shows of its drawing, at the window's own pixels, kept tile
// by tile, and where a new picture differs from it. A window that draws from
// here and repaints only what differs writes only the screen pixels that
// change: on a screen four times the game's size the library's floor, one
// flat colour, stays as it is while Pello walks over it.
class ShownPicture {
public:
    // Changes are told in tiles of this many of the window's pixels a side.
    static constexpr int kTile = 16;

    // The window's size, in its own pixels; nothing is known to show yet.
    explicit ShownPicture(QSize size);

    // What shows, to draw from: all of it where it is known (see complete()).
    const QImage& picture() const { return shown_; }

    // The parts of `area` (in tiles, clipped to `area`) where the `source`
    // rectangle of `picture`, drawn 1:1 onto `area`, differs from what
    // shows, or where nothing is known to show yet.
    QRegion changedIn(const QRect& area, const QImage& picture, const QRect& source) const;

    // The same, and those parts of the picture are taken as what shows from
    // now on: the window then repaints them from picture().
    QRegion takeChanges(const QRect& area, const QImage& picture, const QRect& source);

    // The parts of `area` not known yet are taken from the `source`
    // rectangle of `picture`, so that all of `area` of picture() is what
    // shows.
    void complete(const QRect& area, const QImage& picture, const QRect& source);

    // The `source` rectangle of `picture` shows on `area`, all of it.
    void nowShows(const QRect& area, const QImage& picture, const QRect& source);

    // What shows on `area` is not known any more.
    void forget(const QRect& area);

private:
    enum class Copy { All, WhereNotKnown };
    void take(const QRect& area, const QImage& picture, const QRect& source, Copy which);
    bool comparable(const QRect& drawn, const QImage& picture, QPoint toSource) const;
    size_t tileAt(int row, int column) const { return size_t(row) * size_t(columns_) + size_t(column); }
    std::vector<bool>::reference known(int row, int column) { return known_[tileAt(row, column)]; }
    bool known(int row, int column) const { return known_[tileAt(row, column)]; }

    QImage shown_;
    int columns_;              // tiles a row
    std::vector<bool> known_;  // whether shown_ holds what a tile shows, row by row
    mutable std::vector<QRect> changed_;  // kept between calls: no allocation a frame
};

// `region` one pixel wider on every side, within `bounds`. At a fractional
// scale the window system rounds each rectangle of a repaint to the screen's
// pixels on its own, so the pixels at a repaint's edges may be painted and
// yet not brought to the screen; drawn one pixel of the game wider, from
// what shows there already, those edge pixels stand as they were.
QRegion widenedByAPixel(const QRegion& region, const QRect& bounds);

}  // namespace folianto
