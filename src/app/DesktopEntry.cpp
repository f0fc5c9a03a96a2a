#include "app/DesktopEntry.h"

namespace folianto {

QIcon programIcon() {
    QIcon icon;
    for (int size : {48, 64, 128, 256}) icon.addFile(QStringLiteral(":/icons/folianto-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace folianto
