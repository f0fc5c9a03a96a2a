#include "assets/SpriteLists.h"

#include <QImage>

namespace folianto {

SpriteLists SpriteLists::load() {
    SpriteLists lists;
    lists.ImageList1 = SpriteList(QImage(QStringLiteral(":/sprites/ImageList1.png")), QSize(34, 34));
    lists.ImageList2 = SpriteList(QImage(QStringLiteral(":/sprites/ImageList2.png")), QSize(130, 100));
    lists.ImageList3 = SpriteList(QImage(QStringLiteral(":/sprites/ImageList3.png")), QSize(100, 100));
    lists.ImageList4 = SpriteList(QImage(QStringLiteral(":/sprites/ImageList4.png")), QSize(68, 68));
    return lists;
}

}  // namespace folianto
