// The sprite lists compiled into the program, held against the strips the
// asset generator wrote: each list in its place, with its frame size and
// count, every frame the matching cell of its strip.

#include <gtest/gtest.h>

#include <QImage>

#include "assets/SpriteLists.h"
#include "platform/services/Faults.h"

using namespace folianto;

namespace {

QImage generatedStrip(const QString& name) {
    return QImage(QStringLiteral(FOLIANTO_TEST_SPRITE_DIR "/sprites/") + name)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

TEST(SpriteLists, EveryFrameIsItsCellOfTheGeneratedStrip) {
    const SpriteLists lists = SpriteLists::load();
    struct Case {
        const char* strip;
        const SpriteList* list;
        QSize frameSize;
        int frames;
    };
    const Case cases[] = {
        {"ImageList1.png", &lists.ImageList1, {34, 34}, 11},   // visitors, the worm, the chip, the screwdriver ...
        {"ImageList2.png", &lists.ImageList2, {130, 100}, 2},  // a shelf and its red outline
        {"ImageList3.png", &lists.ImageList3, {100, 100}, 2},  // a computer lit and dark
        {"ImageList4.png", &lists.ImageList4, {68, 68}, 5},    // the rat and the hero in four directions
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strip);
        const QImage strip = generatedStrip(c.strip);
        ASSERT_FALSE(strip.isNull());
        EXPECT_EQ(c.list->frameSize(), c.frameSize);
        ASSERT_EQ(c.list->count(), c.frames);
        for (int i = 0; i < c.frames; ++i) {
            const QImage cell = strip.copy(QRect(QPoint(i * c.frameSize.width(), 0), c.frameSize));
            EXPECT_EQ(c.list->frame(i), cell) << "frame " << i;
        }
        EXPECT_THROW(c.list->frame(c.frames), Fault);
    }
}
