#include "platform/controls/DisplayScale.h"

#include <QScreen>
#include <algorithm>
#include <qpa/qplatformscreen.h>

// Qt scales every window by a global factor when it is asked to through
// QT_SCALE_FACTOR at start; the same factor, set here, follows the screen the
// program finds. Its setter is not public API; Debian's package pins the Qt
// version it was built against.
#include <QtGui/private/qhighdpiscaling_p.h>

namespace folianto {

double fittingScale(QSize area, QSize content) {
    if (area.isEmpty() || content.isEmpty()) return 1.0;
    return std::min(double(area.width()) / content.width(), double(area.height()) / content.height());
}

void setDrawingScale(double scale) {
    QHighDpiScaling::setGlobalFactor(scale);
}

double fillScreen(QScreen& screen, QSize content) {
    // Measured at the desktop's own scale, then grown to fill it.
    setDrawingScale(1.0);
    const double scale = fittingScale(screen.geometry().size(), content);
    setDrawingScale(scale);
    return scale;
}

QSizeF exactSize(const QScreen& screen) {
    const QPlatformScreen* native = screen.handle();
    if (!native) return QSizeF(screen.size());
    return QSizeF(native->geometry().size()) / screen.devicePixelRatio();
}

}  // namespace folianto
