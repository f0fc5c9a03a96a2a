// Shrinking the world for the minimap: box averages, clipped to the canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/services/Canvas.h"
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

// A plain box mean, pixel by pixel: target pixel i of n covers the source
// from start + i * length / n up to the next one's start, at least one pixel.
QImage plainShrink(QImage to, const QRect& target, const QImage& from, const QRect& source, int stepX, int stepY) {
    const auto span = [](int i, int n, int start, int length, int limit) {
        const int first = start + i * length / n, last = start + (i + 1) * length / n;
        return std::pair(std::clamp(first, 0, limit), std::clamp(std::max(last, first + 1), 0, limit));
    };
    for (int ty = 0; ty < target.height(); ++ty) {
        for (int tx = 0; tx < target.width(); ++tx) {
            const QPoint at = target.topLeft() + QPoint(tx, ty);
            if (!to.rect().contains(at)) continue;
            const auto [x0, x1] = span(tx, target.width(), source.left(), source.width(), from.width());
            const auto [y0, y1] = span(ty, target.height(), source.top(), source.height(), from.height());
            quint64 sum[4] = {}, count = 0;
            for (int y = y0; y < y1; y += stepY)
                for (int x = x0; x < x1; x += stepX, ++count) {
                    const QRgb p = reinterpret_cast<const QRgb*>(from.constScanLine(y))[x];
                    sum[0] += qAlpha(p), sum[1] += qRed(p), sum[2] += qGreen(p), sum[3] += qBlue(p);
                }
            if (count == 0) continue;
            const auto mean = [&](int k) { return int((sum[k] + count / 2) / count); };
            reinterpret_cast<QRgb*>(to.scanLine(at.y()))[at.x()] = qRgba(mean(1), mean(2), mean(3), mean(0));
        }
    }
    return to;
}

TEST(Shrink, AgreesWithAPlainBoxMeanOnNoise) {
    struct Case {
        const char* what;
        QSize from, to;
        QRect source, target;
        int stepX, stepY;
    };
    const Case cases[] = {
        {"the search map", {2000, 2000}, {569, 273}, {0, 0, 1999, 1999}, {1, 1, 568, 272}, 1, 3},
        {"the minimap, sampled", {2000, 2000}, {120, 120}, {0, 0, 2000, 2000}, {0, 0, 120, 120}, 6, 6},
        {"map pixels of 7 and 8 columns", {750, 40}, {100, 5}, {0, 0, 750, 40}, {0, 0, 100, 5}, 1, 1},
        {"of 9 and 10 columns", {950, 30}, {100, 3}, {0, 0, 950, 30}, {0, 0, 100, 3}, 1, 1},
        {"one column each", {50, 50}, {50, 10}, {0, 0, 50, 50}, {0, 0, 50, 10}, 1, 1},
        {"every second column", {301, 90}, {40, 9}, {0, 0, 301, 90}, {0, 0, 40, 9}, 2, 1},
        {"a source past the picture's edge", {100, 60}, {30, 10}, {40, 0, 90, 60}, {0, 0, 30, 10}, 1, 2},
        {"a target the canvas cuts", {400, 400}, {50, 50}, {0, 0, 400, 400}, {20, -10, 60, 60}, 1, 1},
        {"more rows than a lane holds", {20, 700}, {5, 1}, {0, 0, 20, 700}, {0, 0, 5, 1}, 1, 1},
    };
    std::mt19937 noise(20261216);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QImage from(c.from, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < from.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(from.scanLine(y));
            for (int x = 0; x < from.width(); ++x) {
                const int alpha = int(noise() % 256);
                const auto channel = [&] { return alpha ? int(noise() % unsigned(alpha + 1)) : 0; };
                line[x] = qRgba(channel(), channel(), channel(), alpha);
            }
        }
        QImage to = bitmap(c.to.width(), c.to.height(), Qt::blue);
        const QImage expected = plainShrink(to, c.target, from, c.source, c.stepX, c.stepY);
        shrinkInto(to, c.target, from, c.source, c.stepX, c.stepY);
        const auto raw = [](const QImage& image, QPoint at) {
            return reinterpret_cast<const QRgb*>(image.constScanLine(at.y()))[at.x()];
        };
        int wrong = 0;
        QPoint first;
        for (int y = 0; y < to.height(); ++y)
            for (int x = 0; x < to.width(); ++x)
                if (raw(to, {x, y}) != raw(expected, {x, y}) && wrong++ == 0) first = QPoint(x, y);
        EXPECT_EQ(wrong, 0) << "first at " << first.x() << ", " << first.y() << ": " << std::hex
                            << raw(to, first) << " instead of " << raw(expected, first);
    }
}

}  // namespace
}  // namespace folianto
