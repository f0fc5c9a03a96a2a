#include "render/World.h"

#include <algorithm>

#include "state/GameContext.h"
#include "platform/services/Canvas.h"
#include "platform/services/SpriteList.h"
#include "render/Shrink.h"

namespace folianto {

namespace {
// A search computer's picture is this many pixels wide and high.
constexpr int kComputerPicture = 100;

// The minimap shows world (1, 1)..(2000, 2000) in its box (1, 1)..(74, 74).
const QRect kMinimapSource(QPoint(1, 1), QPoint(kWorldSize - 1, kWorldSize - 1));
const QRect kMinimapTarget(QPoint(1, 1), QPoint(73, 73));
constexpr int kMinimapStep = 6;
}  // namespace

void saveUnder(QImage& buffer, const QImage& clean, int x, int y) {
    copyRect(buffer, QPoint(0, 0), clean, QRect(x, y, buffer.width(), buffer.height()));
}

void restoreUnder(QImage& live, const QImage& buffer, int x, int y) {
    copyRect(live, QPoint(x, y), buffer, buffer.rect());
}

void figureStep(QImage& live, const QImage& clean, std::optional<QImage>& buffer, int size, int x, int y,
                int& oldX, int& oldY, const SpriteList& sprites, int frame) {
    if (!buffer) {
        buffer = makeBitmap(size, size, kFloorColour);
        saveUnder(*buffer, clean, x, y);
    }
    restoreUnder(live, *buffer, oldX, oldY);
    saveUnder(*buffer, clean, x, y);
    sprites.draw(live, frame, x, y);
    oldX = x;
    oldY = y;
}

namespace {
// A world-sized bitmap, in the memory of `old` when it has it to itself:
// the new game's bitmaps are written whole anyway, and fresh memory costs
// far more to touch the first time than to overwrite.
QImage worldBitmap(std::optional<QImage>& old) {
    if (old && old->isDetached() && old->size() == QSize(kWorldSize, kWorldSize) &&
        old->format() == QImage::Format_ARGB32_Premultiplied) {
        QImage reused = std::move(*old);
        old.reset();
        return reused;
    }
    old.reset();
    return QImage(kWorldSize, kWorldSize, QImage::Format_ARGB32_Premultiplied);
}
}  // namespace

void World::makeBitmaps() {
    GameState& s = ctx_.state;
    // The previous game's clean world (and a live one nobody released) go.
    std::optional<QImage> oldClean = std::move(s.worldClean);
    std::optional<QImage> oldLive = std::move(s.worldLive);
    s.worldClean.reset();
    s.worldLive.reset();
    if (!oldLive) oldLive = std::move(spare_);
    spare_.reset();
    if (!ctx_.drawsLibrary) {
        // A game to play in, with nothing drawn.
        s.worldLive = QImage();
        s.worldClean = QImage();
        return;
    }

    // Both drawn by drawLibrary(); nothing reads them before.
    s.worldLive = worldBitmap(oldClean);
    s.worldClean = worldBitmap(oldLive);
}

namespace {
// The rows of `world` from `top`, `count` of them, as an image of their own
// over the same memory: what is drawn on it lands in the world.
QImage bandOf(QImage& world, int top, int count) {
    return QImage(world.scanLine(top), world.width(), count, world.bytesPerLine(), world.format());
}
}  // namespace

void World::drawLibrary() {
    GameState& s = ctx_.state;
    if (!s.worldLive || !s.worldClean || s.worldLive->isNull()) return;
    QImage& live = *s.worldLive;
    QImage& clean = *s.worldClean;
    if (clean.size() != live.size() || clean.format() != live.format()) clean = QImage(live.size(), live.format());
    bool numbered[kShelfPlaces + 1] = {};
    for (int i = 1; i <= kShelfPlaces; ++i)
        numbered[i] = ctx_.platform.windows.exists(QString::fromLatin1(kShelfNumberWindow));
    // A band (375 kB) and its copy stay in a core's own cache between being
    // drawn and being copied; a band twice as high took a quarter longer.
    constexpr int kBandRows = 48;
    for (int top = 0; top < live.height(); top += kBandRows) {
        const int rows = std::min(kBandRows, live.height() - top);
        const QRect inWorld(0, top, live.width(), rows);
        const QPoint origin = inWorld.topLeft();
        QImage band = bandOf(live, top, rows);
        band.fill(kFloorColour);
        for (int i = 1; i <= kShelfPlaces; ++i)
            if (shelfArea(i, numbered[i]).intersects(inWorld)) drawShelfOn(band, origin, i, numbered[i]);
        for (int i = 1; i <= kComputerCount; ++i)
            if (QRect(s.computerX[i], s.computerY[i], kComputerPicture, kComputerPicture).intersects(inWorld))
                drawComputerOn(band, origin, i);
        const QSize item = ctx_.sprites.ImageList1.frameSize();
        if (QRect(QPoint(s.chipX[1], s.chipY[1]), item).intersects(inWorld)) drawChipOn(band, origin);
        if (QRect(QPoint(s.driverX, s.driverY), item).intersects(inWorld)) drawScrewdriverOn(band, origin);
        copyRect(clean, origin, live, inWorld);
    }
}

void World::releaseLive() {
    GameState& s = ctx_.state;
    spare_ = std::move(s.worldLive);
    s.worldLive.reset();
}

void World::keepClean() {
    GameState& s = ctx_.state;
    if (!s.worldLive) return;
    if (!s.worldClean || s.worldClean->size() != s.worldLive->size() ||
        s.worldClean->format() != s.worldLive->format())
        s.worldClean = QImage(s.worldLive->size(), s.worldLive->format());
    copyRect(*s.worldClean, QPoint(0, 0), *s.worldLive, s.worldLive->rect());
}

void World::figureStep(std::optional<QImage>& buffer, int size, int x, int y, int& oldX, int& oldY,
                       const SpriteList& sprites, int frame) {
    GameState& s = ctx_.state;
    if (!s.worldLive || !s.worldClean) return;
    folianto::figureStep(*s.worldLive, *s.worldClean, buffer, size, x, y, oldX, oldY, sprites, frame);
}

void World::drawShelf(int i) {
    GameState& s = ctx_.state;
    if (s.worldLive) drawShelfOn(*s.worldLive, QPoint(0, 0), i);
}

void World::drawComputers() {
    GameState& s = ctx_.state;
    if (!s.worldLive) return;
    for (int i = 1; i <= kComputerCount; ++i) drawComputerOn(*s.worldLive, QPoint(0, 0), i);
}

void World::drawChip() {
    GameState& s = ctx_.state;
    if (s.worldLive) drawChipOn(*s.worldLive, QPoint(0, 0));
}

void World::drawScrewdriver() {
    GameState& s = ctx_.state;
    if (s.worldLive) drawScrewdriverOn(*s.worldLive, QPoint(0, 0));
}

void World::drawShelfOn(QImage& target, QPoint origin, int i) {
    drawShelfOn(target, origin, i, ctx_.platform.windows.exists(QString::fromLatin1(kShelfNumberWindow)));
}

void World::drawShelfOn(QImage& target, QPoint origin, int i, bool numbered) {
    const GameState& s = ctx_.state;
    const QPoint at = QPoint(s.shelfX[i], s.shelfY[i]) - origin;
    if (i != kShelfPlaces) ctx_.sprites.ImageList2.draw(target, kShelfFrame, at.x(), at.y());
    if (numbered) writeText(target, at, QString::number(i), Qt::black, kFloorColour);
}

QRect World::shelfArea(int i, bool numbered) const {
    const GameState& s = ctx_.state;
    const QPoint at(s.shelfX[i], s.shelfY[i]);
    QRect area = i != kShelfPlaces ? QRect(at, ctx_.sprites.ImageList2.frameSize()) : QRect();
    // The number's box, and room for a letter's ink standing out of it.
    if (numbered) area |= QRect(at, QSize(200, 60)).adjusted(-8, -8, 8, 8);
    return area;
}

void World::drawComputerOn(QImage& target, QPoint origin, int i) {
    const GameState& s = ctx_.state;
    const int frame = s.computerOn[i] == 1 ? kComputerLitFrame : kComputerDarkFrame;
    ctx_.sprites.ImageList3.draw(target, frame, s.computerX[i] - origin.x(), s.computerY[i] - origin.y());
}

void World::drawChipOn(QImage& target, QPoint origin) {
    const GameState& s = ctx_.state;
    ctx_.sprites.ImageList1.draw(target, kChipFrame, s.chipX[1] - origin.x(), s.chipY[1] - origin.y());
}

void World::drawScrewdriverOn(QImage& target, QPoint origin) {
    const GameState& s = ctx_.state;
    ctx_.sprites.ImageList1.draw(target, kScrewdriverFrame, s.driverX - origin.x(), s.driverY - origin.y());
}

void World::repaint() {
    GameState& s = ctx_.state;
    if (!s.worldLive) return;
    s.worldLive->fill(kFloorColour);
    for (int i = 1; i <= kShelfPlaces; ++i) drawShelf(i);
    drawChip();
    drawScrewdriver();
}

void World::redrawStaticIn(const QRect& area) {
    GameState& s = ctx_.state;
    const QRect inWorld = area.intersected(QRect(0, 0, kWorldSize, kWorldSize));
    if (!s.worldLive || !s.worldClean || s.worldLive->isNull() || inWorld.isEmpty()) return;
    // The library as setup drew it, in setup's order, on a patch of floor.
    QImage patch = makeBitmap(inWorld.width(), inWorld.height(), kFloorColour);
    const QPoint origin = inWorld.topLeft();
    for (int i = 1; i <= kShelfPlaces; ++i) drawShelfOn(patch, origin, i);
    for (int i = 1; i <= kComputerCount; ++i) drawComputerOn(patch, origin, i);
    drawChipOn(patch, origin);
    drawScrewdriverOn(patch, origin);
    copyRect(*s.worldLive, origin, patch, patch.rect());
    copyRect(*s.worldClean, origin, patch, patch.rect());
    cleanChangedIn(inWorld);
}

void World::redrawComputer(int i) {
    GameState& s = ctx_.state;
    if (!s.worldLive || !s.worldClean) return;
    drawComputerOn(*s.worldClean, QPoint(0, 0), i);
    drawComputerOn(*s.worldLive, QPoint(0, 0), i);
    cleanChangedIn(QRect(s.computerX[i], s.computerY[i], kComputerPicture, kComputerPicture));
}

void World::cleanChangedIn(const QRect& area) {
    GameState& s = ctx_.state;
    const SpriteLists& sprites = ctx_.sprites;
    struct Figure {
        std::optional<QImage>& buffer;
        int x, y;
        const SpriteList& list;
        int frame;
    };
    const Figure figures[] = {
        {s.wormUnder[1], s.wormOldX[1], s.wormOldY[1], sprites.ImageList1, kWormFrame},
        {s.wormUnder[2], s.wormOldX[2], s.wormOldY[2], sprites.ImageList1, kWormFrame},
        {s.ratUnder, s.ratOldX, s.ratOldY, sprites.ImageList4, kRatFrame},
        {s.heroUnder, s.heroOldX, s.heroOldY, sprites.ImageList4, s.heroFrame + 1},
    };
    for (const Figure& f : figures) {
        if (!f.buffer || !area.intersects(QRect(QPoint(f.x, f.y), f.buffer->size()))) continue;
        saveUnder(*f.buffer, *s.worldClean, f.x, f.y);
        f.list.draw(*s.worldLive, f.frame, f.x, f.y);
    }
}

void World::drawMinimap() {
    const GameState& s = ctx_.state;
    if (!s.worldLive) return;
    // The canvas has the box's own size, so only the part of the map inside
    // it is worked out and shown. A map pixel stands for some 27 x 27 world
    // pixels; every third row and column of them is plenty.
    if (ctx_.maps.minimap.isNull()) return;
    shrinkInto(ctx_.maps.minimap, kMinimapTarget, *s.worldLive, kMinimapSource, kMinimapStep);
    ctx_.view.showMap(MapCanvas::Minimap, ctx_.maps.minimap);
}

}  // namespace folianto
