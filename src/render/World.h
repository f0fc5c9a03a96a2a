#pragma once
#include <QColor>
#include <QImage>
#include <optional>

namespace folianto {

struct GameContext;
class SpriteList;

inline constexpr int kWorldSize = 2000;
// The library's floor, and the pen and brush of the live world's surface.
inline const QColor kFloorColour(255, 255, 0);
// The class of the window whose presence makes the shelves show their numbers.
inline constexpr char kShelfNumberWindow[] = "TAppBuilder";

// Save: copies the size x size box at (x, y) of `clean` into `buffer` at (0, 0).
void saveUnder(QImage& buffer, const QImage& clean, int x, int y);
// Restore: puts the whole buffer back, opaque, with its corner at (x, y).
void restoreUnder(QImage& live, const QImage& buffer, int x, int y);

// One tick's drawing of a moving figure: makes its save buffer (size x size)
// and saves under it when the buffer is missing, puts back the background at
// its old place, saves the clean background at its place, draws `frame` of
// `sprites` there through its mask and makes the place its old place. The
// figure's owner moves it afterwards.
void figureStep(QImage& live, const QImage& clean, std::optional<QImage>& buffer, int size, int x, int y,
                int& oldX, int& oldY, const SpriteList& sprites, int frame);

// The two world bitmaps: `worldLive`, the library as shown, and `worldClean`,
// the library without figures as it stood at the end of setup.
class World {
public:
    explicit World(GameContext& ctx) : ctx_(ctx) {}

    // Room for a new game's live and clean worlds, which drawLibrary()
    // draws; the previous game's clean world is released.
    void makeBitmaps();
    // The library as setup leaves it, into the live world and the clean one
    // alike: yellow floor, shelves 1..52 with their numbers (asked once for
    // each shelf), the four computers, the chip and the screwdriver, each
    // over the ones before. Drawn a band of rows at a time, each band copied
    // while it is still in the cache, so that each world is written once.
    void drawLibrary();
    // The game is left: the live world is released. Its memory is kept for
    // the next game's bitmaps.
    void releaseLive();
    // Takes the clean world from the live one, as it stands now.
    void keepClean();

    // The figure step on the world bitmaps; does nothing while they are missing.
    void figureStep(std::optional<QImage>& buffer, int size, int x, int y, int& oldX, int& oldY,
                    const SpriteList& sprites, int frame);

    // Shelf i (1..52) at its place: its picture (except 52, the spare place),
    // then its number when the shelf-number window exists.
    void drawShelf(int i);
    // The four search computers, lit while usable, dark once used up.
    void drawComputers();
    void drawChip();
    void drawScrewdriver();
    // The static world anew: floor, shelves 1..51 with their numbers, chip, screwdriver.
    void repaint();
    // The whole world, scaled down, onto the minimap.
    void drawMinimap();

    // Draws the static world anew inside `area` of both bitmaps (floor,
    // shelves with their numbers, computers, the items still lying there), so
    // that what was taken away there is gone for good.
    void redrawStaticIn(const QRect& area);
    // Draws computer i (1..4) into both bitmaps, lit while usable, dark once
    // used up.
    void redrawComputer(int i);

private:
    // Each thing of the library drawn onto `target`, whose top-left corner
    // stands at world point `origin`.
    void drawShelfOn(QImage& target, QPoint origin, int i);
    void drawComputerOn(QImage& target, QPoint origin, int i);
    void drawChipOn(QImage& target, QPoint origin);
    void drawScrewdriverOn(QImage& target, QPoint origin);
    // Shelf i's picture and, when `numbered`, its number.
    void drawShelfOn(QImage& target, QPoint origin, int i, bool numbered);
    // Where shelf i covers, its number included when `numbered`.
    QRect shelfArea(int i, bool numbered) const;
    // The clean world changed inside `area`: every figure's save buffer takes
    // the new background, and the figures standing there are drawn over the
    // live world again.
    void cleanChangedIn(const QRect& area);

    GameContext& ctx_;
    std::optional<QImage> spare_;  // a released live world's memory
};

}  // namespace folianto
