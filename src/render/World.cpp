#include "render/World.h"

#include <QPainter>

#include "game/GameContext.h"
#include "platform/Canvas.h"
#include "platform/PaintBox.h"
#include "platform/SpriteList.h"
#include "ui_Form1.h"

namespace folianto {

namespace {
// Sprite frames of the library.
constexpr int kShelfFrame = 0;         // ImageList2
constexpr int kComputerLitFrame = 0;   // ImageList3
constexpr int kComputerDarkFrame = 1;  // ImageList3
constexpr int kChipFrame = 6;          // ImageList1
constexpr int kScrewdriverFrame = 8;   // ImageList1

// The minimap shows world (1, 1)..(2000, 2000) in its box (1, 1)..(74, 74).
const QRect kMinimapSource(QPoint(1, 1), QPoint(kWorldSize - 1, kWorldSize - 1));
const QRect kMinimapTarget(QPoint(1, 1), QPoint(73, 73));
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

void World::makeBitmaps() {
    GameState& s = ctx_.state;
    s.worldClean.reset();  // the previous game's clean world goes first
    s.worldLive.reset();
    s.worldLive = makeBitmap(kWorldSize, kWorldSize, kFloorColour);
    // Filled by keepClean() at the end of setup; nothing reads it before.
    s.worldClean = QImage(kWorldSize, kWorldSize, QImage::Format_ARGB32_Premultiplied);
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
    if (!s.worldLive) return;
    if (i != 52) ctx_.sprites.ImageList2.draw(*s.worldLive, kShelfFrame, s.shelfX[i], s.shelfY[i]);
    if (ctx_.platform.windows.exists(QString::fromLatin1(kShelfNumberWindow)))
        writeText(*s.worldLive, QPoint(s.shelfX[i], s.shelfY[i]), QString::number(i), Qt::black, kFloorColour);
}

void World::drawComputers() {
    GameState& s = ctx_.state;
    if (!s.worldLive) return;
    for (int i = 1; i <= 4; ++i) {
        const int frame = s.computerOn[i] == 1 ? kComputerLitFrame : kComputerDarkFrame;
        ctx_.sprites.ImageList3.draw(*s.worldLive, frame, s.computerX[i], s.computerY[i]);
    }
}

void World::drawChip() {
    GameState& s = ctx_.state;
    if (s.worldLive) ctx_.sprites.ImageList1.draw(*s.worldLive, kChipFrame, s.chipX[1], s.chipY[1]);
}

void World::drawScrewdriver() {
    GameState& s = ctx_.state;
    if (s.worldLive) ctx_.sprites.ImageList1.draw(*s.worldLive, kScrewdriverFrame, s.driverX, s.driverY);
}

void World::repaint() {
    GameState& s = ctx_.state;
    if (!s.worldLive) return;
    s.worldLive->fill(kFloorColour);
    for (int i = 1; i <= 52; ++i) drawShelf(i);
    drawChip();
    drawScrewdriver();
}

void World::drawMinimap() {
    const GameState& s = ctx_.state;
    if (!s.worldLive) return;
    const QImage& live = *s.worldLive;
    const QRect source = kMinimapSource.intersected(live.rect());
    if (source.isEmpty()) return;
    // Scale straight out of the live world's memory, without copying it first;
    // the smooth shrink averages whole areas, so thin shelves do not flicker.
    const QImage view(live.constScanLine(source.top()) + source.left() * 4, source.width(), source.height(),
                      live.bytesPerLine(), live.format());
    const QImage small = view.scaled(kMinimapTarget.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    PaintBox& minimap = *ctx_.ui.PaintBox1;
    QImage& canvas = minimap.canvas();  // the box's own size: the map is clipped to it
    copyRect(canvas, kMinimapTarget.topLeft(), small, small.rect());
    minimap.canvasChanged();
}

}  // namespace folianto
