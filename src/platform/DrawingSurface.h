#pragma once
#include <QImage>
#include <QRect>
#include <functional>

namespace folianto {

// A window's own drawing surface: what is drawn here shows where no child
// control covers it, until drawn over.
struct DrawingSurface {
    QImage image;
    std::function<void(const QRect&)> changed;

    void markChanged(const QRect& area) const {
        if (changed) changed(area);
    }
};

}  // namespace folianto
