#include "platform/DrawingSurface.h"

#include "platform/Canvas.h"

namespace folianto {

QImage& DrawingSurface::image() {
    if (later_) {
        const LaterCopy copy = *later_;
        later_.reset();
        if (*copy.from) copyRect(image_, copy.at, **copy.from, copy.source);
    }
    return image_;
}

void DrawingSurface::copyLater(QPoint at, const std::optional<QImage>& from, const QRect& source) {
    later_ = LaterCopy{at, &from, source};
}

}  // namespace folianto
