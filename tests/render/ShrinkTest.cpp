// Shrinking the world for the minimap: box averages, clipped to the canvas.
#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "render/Shrink.h"

namespace folianto {
namespace {

QImage bitmap(int w, int h, QColor c) { return makeBitmap(w, h, c); }

TEST(Shrink, EachPixelIsTheMeanOfItsArea) {
    // 4 x 2 source: left half black and white stripes, right half red.
    QImage from = bitmap(4, 2, Qt::red);
    from.setPixelColor(0, 0, Qt::black);
    from.setPixelColor(1, 0, Qt::white);
    from.setPixelColor(0, 1, Qt::white);
    from.setPixelColor(1, 1, Qt::black);
    QImage to = bitmap(2, 1, Qt::blue);
    shrinkInto(to, QRect(0, 0, 2, 1), from, from.rect());
    EXPECT_EQ(to.pixelColor(0, 0), QColor(128, 128, 128));  // (2 * 255 + 2 * 0) / 4, rounded
    EXPECT_EQ(to.pixelColor(1, 0), QColor(Qt::red));
}

TEST(Shrink, OnlyTheSourceRectangleCountsAndTheCanvasClips) {
    // Source (1, 1)..(6, 6) of an 8 x 8 picture whose border is black.
    QImage from = bitmap(8, 8, Qt::black);
    fillRect(from, QRect(1, 1, 6, 6), QColor(0, 200, 0));
    // Into (1, 1)..(3, 3) of a 3 x 3 canvas: the third column and row fall off.
    QImage to = bitmap(3, 3, Qt::blue);
    shrinkInto(to, QRect(1, 1, 3, 3), from, QRect(1, 1, 6, 6));
    EXPECT_EQ(to.pixelColor(0, 0), QColor(Qt::blue));  // outside the target: untouched
    EXPECT_EQ(to.pixelColor(1, 1), QColor(0, 200, 0));
    EXPECT_EQ(to.pixelColor(2, 2), QColor(0, 200, 0));
    EXPECT_EQ(to.pixelColor(2, 0), QColor(Qt::blue));
}

TEST(Shrink, ThinLinesBlendInsteadOfVanishing) {
    // A one-pixel red line in every 28-pixel band survives as a tint.
    QImage from = bitmap(280, 28, Qt::yellow);
    for (int x = 13; x < 280; x += 28) fillRect(from, QRect(x, 0, 1, 28), Qt::red);
    QImage to = bitmap(10, 1, Qt::black);
    shrinkInto(to, to.rect(), from, from.rect());
    for (int x = 0; x < 10; ++x) {
        const QColor c = to.pixelColor(x, 0);
        EXPECT_EQ(c.red(), 255);
        EXPECT_NEAR(c.green(), 255 * 27 / 28, 1);
    }
}

TEST(Shrink, LongSpansDoNotOverflow) {
    QImage from = bitmap(2000, 1, Qt::white);
    QImage to = bitmap(1, 1, Qt::black);
    shrinkInto(to, to.rect(), from, from.rect());
    EXPECT_EQ(to.pixelColor(0, 0), QColor(Qt::white));
}

TEST(Shrink, WhiteStaysWhiteHoweverManyPixelsAMapPixelSums) {
    // The sums of a channel share a word with another channel's; the widest
    // and tallest areas, and those of many rows with few columns, must not
    // spill from one into the other.
    struct Case {
        QSize from, to;
        int step;
    };
    const Case cases[] = {
        {{257, 1}, {1, 1}, 1},      // as many columns as a half-word holds
        {{258, 1}, {1, 1}, 1},      // one more
        {{16, 40}, {1, 1}, 1},      // few columns, many rows
        {{20, 20}, {1, 1}, 1},      // 400 pixels
        {{60, 60}, {2, 2}, 3},      // sampled
        {{2000, 600}, {3, 1}, 1},   // long rows and many of them
        {{1999, 1999}, {568, 272}, 3},
    };
    for (const Case& c : cases) {
        const QImage from = bitmap(c.from.width(), c.from.height(), Qt::white);
        QImage to = bitmap(c.to.width(), c.to.height(), Qt::black);
        shrinkInto(to, to.rect(), from, from.rect(), c.step);
        for (const QPoint corner : {QPoint(0, 0), to.rect().bottomRight()})
            EXPECT_EQ(to.pixelColor(corner), QColor(Qt::white)) << c.from.width() << "x" << c.from.height();
    }
}

TEST(Shrink, MeansRoundHalfUpExactly) {
    // One row of n pixels into one map pixel: a red sum of q * n - n / 2
    // rounds up to q, one less rounds down to q - 1. Among the counts are
    // some where a plain single-precision division falls just short (41, 230).
    const int counts[] = {3, 41, 230, 256, 300};
    for (const int n : counts) {
        for (const int q : {1, 200}) {
            for (const int below : {0, 1}) {
                const int sum = q * n - n / 2 - below;
                QImage from = bitmap(n, 1, Qt::black);
                for (int x = 0; x < n; ++x) from.setPixelColor(x, 0, QColor(sum / n + (x < sum % n ? 1 : 0), 0, 0));
                QImage to = bitmap(1, 1, Qt::blue);
                shrinkInto(to, to.rect(), from, from.rect());
                EXPECT_EQ(to.pixelColor(0, 0).red(), q - below) << n << " pixels, mean " << q;
            }
        }
    }
}

TEST(Shrink, SamplingEveryThirdPixelStartsAtEachAreasCorner) {
    // 6 x 6 into 2 x 2: each area is 3 x 3 and only its top-left pixel is sampled.
    QImage from = bitmap(6, 6, Qt::blue);
    for (QPoint corner : {QPoint(0, 0), QPoint(3, 0), QPoint(0, 3), QPoint(3, 3)})
        from.setPixelColor(corner, Qt::red);
    QImage sampled = bitmap(2, 2, Qt::black), full = bitmap(2, 2, Qt::black);
    shrinkInto(sampled, sampled.rect(), from, from.rect(), 3);
    shrinkInto(full, full.rect(), from, from.rect(), 1);
    EXPECT_EQ(sampled.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(full.pixelColor(1, 1), QColor(28, 0, 227));  // one red in nine
}

}  // namespace
}  // namespace folianto
