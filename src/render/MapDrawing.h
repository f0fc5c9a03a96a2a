#pragma once
#include <QImage>
#include <QRect>
#include <functional>
#include <vector>

namespace folianto {

// The game's maps show a 2000 x 2000 scratch picture of the library, its
// part (1, 1)..(2000, 2000), shrunk into a rectangle of a paint area, each
// map pixel the mean of the area it covers. Most of such a picture is plain
// (the floor, or the world as it is), so no scratch picture is made: the map
// of the plain picture is drawn first, and then only the map pixels over the
// few boxes where the picture differs are worked out from small patches.
class MapDrawing {
public:
    // The scratch picture's part shown, in its own coordinates.
    static inline const QRect kShown{1, 1, 1999, 1999};

    MapDrawing(QImage& canvas, const QRect& target) : canvas_(canvas), target_(target) {}

    const QRect& target() const { return target_; }

    // Works out anew the map pixels whose areas overlap `box` (scratch
    // coordinates): `paint` fills a patch with the scratch picture's part
    // `area`, the patch's (0, 0) standing for the area's top-left corner.
    void redrawOver(const QRect& box, const std::function<void(QImage& patch, const QRect& area)>& paint);

private:
    QImage& canvas_;
    QRect target_;
};

}  // namespace folianto
