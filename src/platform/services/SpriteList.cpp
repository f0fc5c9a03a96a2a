#include "platform/services/SpriteList.h"

#include <QPainter>

#include "platform/services/Faults.h"

namespace folianto {

SpriteList::SpriteList(const QImage& strip, QSize frameSize) : frameSize_(frameSize) {
    if (strip.isNull() || frameSize.isEmpty()) return;
    const QImage premultiplied = strip.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int count = strip.width() / frameSize.width();
    for (int i = 0; i < count; ++i)
        frames_.push_back(premultiplied.copy(QRect(QPoint(i * frameSize.width(), 0), frameSize)));
}

const QImage& SpriteList::frame(int index) const {
    if (index < 0 || index >= count())
        throw Fault(QT_TRANSLATE_NOOP("Notice", "Bild %1 fehlt in der Bildliste"), QString::number(index));
    return frames_[std::size_t(index)];
}

void SpriteList::draw(QImage& target, int index, int x, int y) const {
    const QImage& picture = frame(index);
    if (target.isNull()) return;
    QPainter p(&target);
    p.drawImage(x, y, picture);
}

}  // namespace folianto
