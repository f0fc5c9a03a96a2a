// The game as large as the screen allows, on the screen this test program was
// started with: the window covers the screen, the game area fills it on its
// narrower side, in the middle, and what the player sees is where a click
// acts, in the screen's own pixels.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <QWindow>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include "app/ScreenSupport.h"
#include "state/GameArea.h"
#include "support/HeadlessSession.h"

namespace folianto::test {
namespace {

// The screen in its own pixels.
QSize screenPixels() {
    return QGuiApplication::primaryScreen()->handle()->geometry().size();
}

// What the program's window shows, in the screen's own pixels.
QImage seen(HeadlessSession& s) {
    s.backdrop.repaint();
    return s.backdrop.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle holding every pixel of `colour` in `picture`.
QRect whereColour(const QImage& picture, QRgb colour) {
    QRect found;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == colour) found |= QRect(x, y, 1, 1);
    return found;
}

// A left click at a point of the screen, in its own pixels, as the window
// system delivers it.
void clickAt(HeadlessSession& s, QPoint pixel) {
    QWindow* window = s.window();
    for (auto [type, buttons] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                                 std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons(Qt::NoButton)}})
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
            window, QPointF(pixel), QPointF(pixel), buttons, Qt::LeftButton, type);
}

// The game area on the screen, in its own pixels.
QRectF gameAreaPixels(HeadlessSession& s) {
    const qreal scale = s.window()->devicePixelRatio();
    return QRectF(QPointF(s.game.pos()) * scale, QSizeF(s.game.size()) * scale);
}

// What the screen really shows of the game area (asked for in the program's
// own pixels, seen in the screen's): the
// program window's backing store as the platform holds it, with whatever
// was painted into it and only that.
QImage onScreen(HeadlessSession& s) {
    QCoreApplication::processEvents();
    const QRect area = s.game.geometry();  // the backdrop covers the screen from its corner
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TEST(Screen, TheWindowCoversTheScreenAndTheGameFillsItsNarrowerSide) {
    HeadlessSession s;
    const QSize screen = screenPixels();
    const double scale = s.window()->devicePixelRatio();
    std::printf("screen %d x %d: scale %.4f\n", screen.width(), screen.height(), scale);
    EXPECT_DOUBLE_EQ(scale, std::min(screen.width() / 785.0, screen.height() / 549.0));
    EXPECT_EQ(s.backdrop.windowHandle()->handle()->geometry(), QRect(QPoint(0, 0), screen))
        << "the window covers the screen";
    const QRectF area = gameAreaPixels(s);
    // Touching two opposite edges, with the same margin at the other two
    // (to a pixel of the game: its places are whole ones).
    EXPECT_TRUE(std::abs(area.width() - screen.width()) < 1.0 || std::abs(area.height() - screen.height()) < 1.0);
    EXPECT_NEAR(area.left(), screen.width() - area.right(), scale + 1e-6);
    EXPECT_NEAR(area.top(), screen.height() - area.bottom(), scale + 1e-6);
}

// No sliver of the backdrop, and no dot, shows inside the game area's edges,
// also at a fractional scale: the first and last pixel rows and columns
// inside it show the game.
TEST(Screen, TheGameAreaMeetsTheBackdropWithoutASeam) {
    HeadlessSession s;
    reachMenu(s);
    startPlay(s);
    ASSERT_TRUE(s.game.context().running);
    s.advance(300);  // the backdrop's dots and the library are drawn
    const QImage shown = seen(s);
    const QRectF area = gameAreaPixels(s);
    const QRect inside(QPoint(int(std::ceil(area.left())), int(std::ceil(area.top()))),
                       QPoint(int(std::floor(area.right())) - 1, int(std::floor(area.bottom())) - 1));
    // The library's floor is yellow, the control bar light grey: neither is
    // the backdrop's black, white or yellow dot colours, except the floor.
    int black = 0;
    for (int x = inside.left(); x <= inside.right(); ++x)
        for (int y : {inside.top(), inside.bottom()}) black += shown.pixel(x, y) == qRgb(0, 0, 0);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x : {inside.left(), inside.right()}) black += shown.pixel(x, y) == qRgb(0, 0, 0);
    EXPECT_EQ(black, 0) << "backdrop black along the game area's edges, inside " << inside.x() << ","
                        << inside.y() << " " << inside.width() << "x" << inside.height();
}

// Each menu entry is clicked where its letters are seen, in the screen's own
// pixels; then the arrow keys walk Pello.
TEST(Screen, ClicksLandWhereTheMenuIsSeenAndKeysThenWalk) {
    {
        HeadlessSession s;
        reachMenu(s);
        const QRect help = whereColour(seen(s), qRgb(0, 255, 0));
        ASSERT_FALSE(help.isEmpty()) << "\"Hilfe\" is seen";
        clickAt(s, help.center());
        EXPECT_TRUE(s.shown("Panel10")) << "the help screen";
    }
    {
        HeadlessSession s;
        reachMenu(s);
        const QRect end = whereColour(seen(s), qRgb(255, 0, 0));
        ASSERT_FALSE(end.isEmpty()) << "\"Ende\" is seen";
        clickAt(s, end.center());
        EXPECT_EQ(s.exitCode, 0);
    }
    HeadlessSession s;
    reachMenu(s);
    const QRect play = whereColour(seen(s), qRgb(0, 0, 255));
    ASSERT_FALSE(play.isEmpty()) << "\"Spielen\" is seen";
    // Just inside the letters' ends: a click there still lands on the entry.
    clickAt(s, play.topLeft() + QPoint(1, play.height() / 2));
    EXPECT_EQ(s.state().loading, 1) << "\"Spielen\" was clicked";
    s.advance(500);
    ASSERT_TRUE(s.game.context().running);
    const int x = s.state().heroX;
    s.key(Qt::Key_Left);
    s.advance(1000);
    EXPECT_LT(s.state().heroX, x) << "Pello walks left";
}

// Counts how much of the game area each of its paints covers.
class PaintedArea : public QObject {
public:
    explicit PaintedArea(QWidget& watched) { watched.installEventFilter(this); }
    qint64 pixels = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            for (const QRect& part : static_cast<QPaintEvent*>(event)->region()) pixels += qint64(part.width()) * part.height();
        return false;
    }
};

// While Pello walks, on a screen that draws each pixel of the game as
// several of its own, only the parts of the library that change are painted
// again (its floor, one flat colour, does not change under him, so far less
// than half of it each tick); and on every screen the screen then shows
// exactly what painting all of it would: at a fractional scale too, no stale
// pixel is left at a tile's edge.
TEST(Screen, WhatChangesIsPaintedAgainAndTheScreenShowsAllOfIt) {
    HeadlessSession s;
    reachMenu(s);
    clickAt(s, whereColour(seen(s), qRgb(0, 0, 255)).center());
    s.advance(500);
    ASSERT_TRUE(s.game.context().running);
    s.key(Qt::Key_Up, Qt::ShiftModifier);
    s.advance(300);
    const int y = s.state().heroY;
    PaintedArea painted(s.game);
    const int ticks = 12;
    for (int tick = 0; tick < ticks; ++tick) {
        s.advance(100);
        // As the screen refresh tells it, with nothing drawn since.
        s.game.context().surface.markChanged(kLibraryView);
        const QImage partly = onScreen(s);
        const qint64 before = painted.pixels;
        s.game.repaintWhole();
        const QImage wholly = onScreen(s);
        painted.pixels = before;
        ASSERT_EQ(partly, wholly) << "after " << tick + 1 << " ticks of walking";
    }
    EXPECT_LT(s.state().heroY, y) << "Pello walked";
    const qint64 library = qint64(kLibraryView.width()) * kLibraryView.height();
    if (s.window()->devicePixelRatio() < Form1::kComparedFromScale) return;
    EXPECT_LT(painted.pixels, library * ticks / 2) << "painted " << 100.0 * painted.pixels / (library * ticks)
                                                   << " % of the library each tick";
}

}  // namespace folianto::test
