// The game area's own scaled drawing must show exactly what the painter's
// unsmoothed drawing shows, at the scales screens give, from any origin
// (the game area is centred, so it starts between device pixels).
#include <QPainter>
#include <gtest/gtest.h>

#include "platform/services/ScaledBlit.h"

using namespace folianto;

namespace {

// A picture whose every pixel differs from its neighbours, so any pixel
// taken from the wrong row or column shows.
QImage numberedPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x + y) % 256));
    return picture;
}

QImage blankTarget() {
    QImage target(120, 90, QImage::Format_RGB32);
    target.fill(qRgb(1, 2, 3));
    return target;
}

struct Case {
    double scale;
    QPointF origin;
    QRect area;
};

int differingPixels(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

}  // namespace

TEST(ScaledBlit, ShowsWhatThePainterShowsAtEveryScaleAndOrigin) {
    const QImage picture = numberedPicture(40, 30);
    const Case cases[] = {
        {1.96721, {3.4, 2.0}, QRect(0, 0, 40, 30)},      // 1920 x 1080, centred
        {1.63057, {0.0, 7.25}, QRect(0, 0, 40, 30)},     // 1280 x 1024
        {2.0, {5.0, 5.0}, QRect(0, 0, 40, 30)},          // a whole scale
        {2.5, {1.5, 0.5}, QRect(3, 4, 20, 15)},          // part of the picture, origin on half pixels
        {3.93443, {7.7, 0.0}, QRect(0, 0, 40, 30)},      // 3840 x 2160, centred
        {4.89172, {-30.3, -12.6}, QRect(10, 5, 25, 20)}, // 3840 x 2160 at 1280 / 785, reaching past the target
        {6.5, {2.25, 1.75}, QRect(2, 3, 30, 20)},        // more than four times the game's size
        {11.0, {-4.5, -3.0}, QRect(0, 0, 40, 30)},       // more than eight times
        {0.75, {2.2, 1.1}, QRect(0, 0, 40, 30)},         // smaller than the game
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " from " << c.origin.x() << ", " << c.origin.y());
        QImage byPainter = blankTarget();
        {
            QPainter p(&byPainter);
            p.translate(c.origin);
            p.scale(c.scale, c.scale);
            p.drawImage(c.area, picture, c.area);
        }
        QImage ours = blankTarget();
        scaleOpaqueInto(ours, ours.rect(), picture, c.area, c.scale, c.origin);
        EXPECT_EQ(differingPixels(ours, byPainter), 0);
    }
}

// Also where a picture pixel is written as a block of copies wider than the
// part of its run the clip holds.
TEST(ScaledBlit, LeavesPixelsOutsideItsClipAlone) {
    const QImage picture = numberedPicture(40, 30);
    for (const double scale : {1.96721, 3.93443, 6.5}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        QImage target = blankTarget();
        const QRect clip(10, 20, 31, 15);
        scaleOpaqueInto(target, clip, picture, picture.rect(), scale, QPointF(3.4, 2.0));
        int outside = 0, inside = 0;
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x) {
                const bool blank = target.pixel(x, y) == qRgb(1, 2, 3);
                if (clip.contains(x, y))
                    inside += !blank;
                else
                    outside += !blank;
            }
        EXPECT_EQ(outside, 0);
        EXPECT_EQ(inside, clip.width() * clip.height());
    }
}

// Drawn through a painter on a scaled paint device, as a window's backing
// store is at a fractional scale: the fast path and the painter agree.
TEST(ScaledBlit, ThroughAPainterOnAScaledDevice) {
    const QImage picture = numberedPicture(40, 30);
    auto draw = [&](bool ours) {
        QImage target = blankTarget();
        target.setDevicePixelRatio(1.96721);
        QPainter p(&target);
        p.translate(1.7, 0.4);
        const QRect area(2, 3, 30, 20);
        if (ours)
            drawOpaqueScaled(p, area.topLeft() + QPoint(5, -2), picture, area);
        else
            p.drawImage(area.translated(5, -2), picture, area);
        p.end();
        target.setDevicePixelRatio(1.0);
        return target;
    };
    const QImage byPainter = draw(false);
    const QImage ours = draw(true);
    EXPECT_EQ(differingPixels(ours, byPainter), 0);
    EXPECT_NE(differingPixels(ours, blankTarget()), 0);
}
