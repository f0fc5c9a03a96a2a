#include "platform/services/DrawingSurface.h"

#include "platform/services/Canvas.h"

namespace folianto {

QImage& DrawingSurface::image() {
    if (later_) {
        const LaterCopy copy = *later_;
        later_.reset();
        if (*copy.from) copyRect(image_, copy.at, **copy.from, copy.source);
    }
    return image_;
}

std::pair<const QImage*, QRect> DrawingSurface::shownAt(const QRect& area) {
    if (later_ && *later_->from) {
        const QRect covered(later_->at, later_->source.size());
        const QImage& from = **later_->from;
        if (covered.contains(area) && from.rect().contains(later_->source))
            return {&from, area.translated(later_->source.topLeft() - later_->at)};
    }
    return {&image(), area};
}

void DrawingSurface::copyLater(QPoint at, const std::optional<QImage>& from, const QRect& source) {
    later_ = LaterCopy{at, &from, source};
}

}  // namespace folianto
