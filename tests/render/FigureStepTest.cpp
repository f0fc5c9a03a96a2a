// The figure step on small bitmaps: the background comes back from the clean
// world, the figure is drawn through its mask, the buffer is made once.
#include <gtest/gtest.h>

#include "platform/services/Canvas.h"
#include "platform/services/SpriteList.h"
#include "render/World.h"

namespace folianto {
namespace {

const QColor kLive(0, 0, 255);
const QColor kClean(0, 200, 0);
const QColor kMark(200, 0, 0);
const QColor kInk(10, 20, 30);

// A 12 x 10 world: live is blue, clean is green with one red mark at (5, 5).
struct Worlds {
    QImage live = makeBitmap(12, 10, kLive);
    QImage clean = makeBitmap(12, 10, kClean);
    Worlds() { clean.setPixelColor(5, 5, kMark); }
};

// Two 3 x 3 frames; frame 1 is ink with a transparent middle column.
SpriteList sprites() {
    QImage strip(6, 3, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    for (int y = 0; y < 3; ++y)
        for (int x = 3; x < 6; ++x)
            if (x != 4) strip.setPixelColor(x, y, kInk);
    return SpriteList(strip, QSize(3, 3));
}

TEST(FigureStep, FirstStepSavesThenDrawsThroughTheMask) {
    Worlds w;
    const SpriteList list = sprites();
    std::optional<QImage> buffer;
    int oldX = 4, oldY = 4;
    figureStep(w.live, w.clean, buffer, 3, 4, 4, oldX, oldY, list, 1);

    ASSERT_TRUE(buffer);
    EXPECT_EQ(buffer->size(), QSize(3, 3));
    EXPECT_EQ(buffer->pixelColor(1, 1), kMark);  // the clean background under the figure
    EXPECT_EQ(w.live.pixelColor(4, 4), kInk);
    EXPECT_EQ(w.live.pixelColor(5, 5), kMark);   // through the mask: the clean world shows
    EXPECT_EQ(w.live.pixelColor(5, 4), kClean);
    EXPECT_EQ(w.live.pixelColor(3, 4), kLive);   // outside the box: untouched
    EXPECT_EQ(std::pair(oldX, oldY), std::pair(4, 4));
}

TEST(FigureStep, NextStepPutsBackTheCleanWorldAndReusesTheBuffer) {
    Worlds w;
    const SpriteList list = sprites();
    std::optional<QImage> buffer;
    int oldX = 4, oldY = 4;
    figureStep(w.live, w.clean, buffer, 3, 4, 4, oldX, oldY, list, 1);
    const uchar* bits = buffer->constBits();

    figureStep(w.live, w.clean, buffer, 3, 8, 6, oldX, oldY, list, 1);
    EXPECT_EQ(buffer->constBits(), bits);
    for (int y = 4; y < 7; ++y)
        for (int x = 4; x < 7; ++x)
            if (!(x >= 8 && y >= 6)) EXPECT_EQ(w.live.pixelColor(x, y), x == 5 && y == 5 ? kMark : kClean);
    EXPECT_EQ(w.live.pixelColor(8, 6), kInk);
    EXPECT_EQ(w.live.pixelColor(9, 6), kLive);  // the mask shows the live world as it was
    EXPECT_EQ(std::pair(oldX, oldY), std::pair(8, 6));
    EXPECT_EQ(buffer->pixelColor(0, 0), kClean);  // saved at the new place
}

// The restore brings back the clean picture even where the live world had
// changed since (another figure, a picked-up item), inside the old box only.
TEST(FigureStep, RestoreTakesTheCleanWorldNotTheLiveOne) {
    Worlds w;
    const SpriteList list = sprites();
    std::optional<QImage> buffer;
    int oldX = 0, oldY = 0;
    figureStep(w.live, w.clean, buffer, 3, 0, 0, oldX, oldY, list, 0);  // frame 0: all transparent
    w.live.setPixelColor(1, 1, kMark);  // something else drawn over the figure
    figureStep(w.live, w.clean, buffer, 3, 6, 0, oldX, oldY, list, 0);
    EXPECT_EQ(w.live.pixelColor(1, 1), kClean);
    EXPECT_EQ(w.live.pixelColor(3, 0), kLive);
}

TEST(FigureStep, AFigureHalfOutsideTheWorldIsClipped) {
    Worlds w;
    const SpriteList list = sprites();
    std::optional<QImage> buffer;
    int oldX = 10, oldY = 8;
    figureStep(w.live, w.clean, buffer, 3, 10, 8, oldX, oldY, list, 1);
    EXPECT_EQ(w.live.pixelColor(10, 8), kInk);
    EXPECT_EQ(w.live.pixelColor(11, 9), kClean);
    figureStep(w.live, w.clean, buffer, 3, 0, 0, oldX, oldY, list, 1);
    EXPECT_EQ(w.live.pixelColor(10, 8), kClean);
    EXPECT_EQ(w.live.size(), QSize(12, 10));
}

}  // namespace
}  // namespace folianto
