// What the screen shows of a window's drawing, and which tiles a new picture
// changes: the game area paints only those again.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/services/ShownPicture.h"

using namespace folianto;

namespace {

constexpr int T = ShownPicture::kTile;

// A floor of one colour with a box on it, as the library's floor with a shelf.
QImage floorWithBox(QSize size, QRect box) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(qRgb(255, 255, 0));
    QPainter(&picture).fillRect(box, qRgb(90, 60, 30));
    return picture;
}

// Whether two regions cover the same pixels, however each is cut into rectangles.
::testing::AssertionResult sameArea(const QRegion& a, const QRegion& b) {
    if ((a ^ b).isEmpty()) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "the regions differ; told:";
    for (const QRect& r : a) failure << " (" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
    failure << "; expected:";
    for (const QRect& r : b) failure << " (" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
    return failure;
}

}  // namespace

TEST(ShownPicture, TellsTheTilesANewPictureChanges) {
    const QSize size(10 * T, 6 * T);
    const QRect all(QPoint(0, 0), size);
    const QImage before = floorWithBox(size, QRect(20, 20, 30, 25));
    QImage onePixel = before.copy();
    onePixel.setPixel(5 * T + 3, 2 * T + 7, qRgb(0, 0, 255));
    QImage farRight = before.copy();
    QPainter(&farRight).fillRect(QRect(120, 70, 5, 5), Qt::blue);
    struct Case {
        const char* what;
        QImage now;
        QRect area;
        QRegion changed;
    };
    const Case cases[] = {
        {"the same picture", before, all, QRegion()},
        {"one pixel: its tile", onePixel, all, QRegion(5 * T, 2 * T, T, T)},
        {"the box moved by three pixels over the floor: the tiles of its left and right edges only (inside it, and on the floor, nothing changes)",
         floorWithBox(size, QRect(23, 20, 30, 25)), all, QRegion(16, 16, T, 2 * T) + QRegion(48, 16, T, 2 * T)},
        {"a change outside the area asked about", farRight, QRect(0, 0, 5 * T, 6 * T), QRegion()},
        {"an area that ends inside a tile: its part of the tile", floorWithBox(size, QRect(20, 20, 30, 25)),
         QRect(0, 0, 41, 6 * T), QRegion()},
        {"a change in the part of a tile the area holds", floorWithBox(size, QRect(20, 20, 30, 27)),
         QRect(0, 0, 41, 6 * T), QRegion(QRect(16, 32, 25, 16))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShownPicture shown(size);
        shown.nowShows(all, before, all);
        EXPECT_TRUE(sameArea(shown.changedIn(c.area, c.now, c.area), c.changed));
    }
}

// A picture is drawn onto the window from any place of it (the library's
// view out of the whole library): the comparison follows it there.
TEST(ShownPicture, ComparesWithTheRectangleOfThePictureDrawnThere) {
    const QSize size(4 * T, 4 * T);
    const QImage library = floorWithBox(QSize(20 * T, 20 * T), QRect(100, 100, 20, 20));
    const QRect view(QPoint(0, 0), size);
    ShownPicture shown(size);
    shown.nowShows(view, library, view.translated(90, 90));
    EXPECT_TRUE(sameArea(shown.changedIn(view, library, view.translated(90, 90)), QRegion()));
    // One pixel to the right over the floor: only the tiles of the box's edges.
    EXPECT_TRUE(sameArea(shown.changedIn(view, library, view.translated(91, 90)), QRegion(QRect(0, 0, 2 * T, 2 * T))));
}

TEST(ShownPicture, WhatIsNotKnownToShowCountsAsChanged) {
    const QSize size(4 * T, 4 * T);
    const QRect all(QPoint(0, 0), size);
    const QImage picture = floorWithBox(size, QRect(5, 5, 5, 5));
    ShownPicture shown(size);
    EXPECT_TRUE(sameArea(shown.changedIn(all, picture, all), QRegion(all))) << "nothing painted yet";
    // Half a tile painted: the tile it lies in is still not known whole.
    shown.nowShows(QRect(0, 0, T / 2, T), picture, QRect(0, 0, T / 2, T));
    EXPECT_TRUE(sameArea(shown.changedIn(QRect(0, 0, T, T), picture, QRect(0, 0, T, T)), QRegion(0, 0, T, T)));
    shown.nowShows(all, picture, all);
    // Known whole, then painted in part from the same picture: still known.
    shown.nowShows(QRect(0, 0, T / 2, T), picture, QRect(0, 0, T / 2, T));
    EXPECT_TRUE(sameArea(shown.changedIn(all, picture, all), QRegion()));
    // Shown from a picture that cannot be kept: not known any more.
    const QImage indexed = picture.convertToFormat(QImage::Format_Indexed8);
    shown.nowShows(QRect(T, T, T, T), indexed, QRect(T, T, T, T));
    EXPECT_TRUE(sameArea(shown.changedIn(all, picture, all), QRegion(T, T, T, T)));
    EXPECT_TRUE(sameArea(shown.changedIn(all, indexed, all), QRegion(all))) << "a picture that cannot be compared";
}

// Taking the changes makes them what shows: the window paints them from
// picture(), and the same picture then changes nothing. Completing fills in
// only what is not known; what is known keeps showing what was taken.
TEST(ShownPicture, TakenChangesAreWhatShowsAndCompletingFillsOnlyTheUnknown) {
    const QSize size(6 * T, 4 * T);
    const QRect all(QPoint(0, 0), size);
    const QImage before = floorWithBox(size, QRect(5, 5, 10, 10));
    const QImage after = floorWithBox(size, QRect(40, 20, 10, 10));
    ShownPicture shown(size);
    EXPECT_TRUE(sameArea(shown.takeChanges(all, before, all), QRegion(all))) << "nothing known yet";
    EXPECT_EQ(shown.picture().convertToFormat(QImage::Format_RGB32), before.convertToFormat(QImage::Format_RGB32));
    const QRegion changed = shown.takeChanges(all, after, all);
    EXPECT_TRUE(sameArea(changed, QRegion(0, 0, T, T) + QRegion(2 * T, T, 2 * T, T)));
    EXPECT_EQ(shown.picture().convertToFormat(QImage::Format_RGB32), after.convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(sameArea(shown.takeChanges(all, after, all), QRegion()));
    // Known all over: completing from another picture changes nothing.
    shown.complete(all, before, all);
    EXPECT_EQ(shown.picture().convertToFormat(QImage::Format_RGB32), after.convertToFormat(QImage::Format_RGB32));
    // A tile forgotten is filled in from the picture given.
    shown.forget(QRect(0, 0, T, T));
    shown.complete(all, before, all);
    EXPECT_EQ(shown.picture().copy(0, 0, T, T).convertToFormat(QImage::Format_RGB32),
              before.copy(0, 0, T, T).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(shown.picture().copy(2 * T, T, 2 * T, T).convertToFormat(QImage::Format_RGB32),
              after.copy(2 * T, T, 2 * T, T).convertToFormat(QImage::Format_RGB32));
}
