#include "app/DesktopEntry.h"

#include "platform/controls/X11Text.h"

namespace folianto {

QIcon programIcon() {
    QIcon icon;
    for (int size : {48, 64, 128, 256}) icon.addFile(QStringLiteral(":/icons/folianto-%1.png").arg(size), QSize(size, size));
    return icon;
}

void nameDesktopEntry(const QWidget& window) {
    for (const char* property : {"_KDE_NET_WM_DESKTOP_FILE", "_GTK_APPLICATION_ID"})
        publishX11Text(window, property, QString::fromLatin1(kDesktopId));
}

}  // namespace folianto
