#pragma once
#include <QImage>
#include <QRect>
#include <functional>
#include <optional>
#include <utility>

namespace folianto {

// A window's own drawing surface: what is drawn here shows where no child
// control covers it, until drawn over.
//
// A copy onto the surface can be left until the surface is next looked at
// (painted, read or drawn on): when nobody looks in between, as on a virtual
// clock where the window is seldom painted, the copy is never made, and a
// later one replaces it.
class DrawingSurface {
public:
    std::function<void(const QRect&)> changed;

    // The surface as it stands, any copy left for later made first.
    QImage& image();

    // Copies the `source` rectangle of `from` 1:1 to `at` when the surface is
    // next looked at, as `from` stands then; nothing if `from` is empty by then.
    void copyLater(QPoint at, const std::optional<QImage>& from, const QRect& source);

    // What shows on `area` of the surface, as a picture and the rectangle of
    // it to draw there 1:1. A copy left for later that covers the area is
    // drawn straight from its source, as it stands now, and stays left for
    // later: a window painted after every copy reads the game's pictures
    // once, and copies nothing.
    std::pair<const QImage*, QRect> shownAt(const QRect& area);

    void markChanged(const QRect& area) const {
        if (changed) changed(area);
    }

private:
    struct LaterCopy {
        QPoint at;
        const std::optional<QImage>* from;
        QRect source;
    };
    QImage image_;
    std::optional<LaterCopy> later_;
};

}  // namespace folianto
