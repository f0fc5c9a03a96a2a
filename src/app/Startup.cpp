#include "app/Startup.h"

#include <xcb/xcb.h>

#include <QFont>
#include <QStringList>
#include <cstdlib>

namespace folianto {

DisplayCheck checkDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // Headless platforms need no display.
    if (platform.startsWith("offscreen") || platform.startsWith("minimal") || platform.startsWith("vnc"))
        return {};
    if (platform.startsWith("wayland") || (!qEnvironmentVariableIsSet("DISPLAY") &&
                                           qEnvironmentVariableIsSet("WAYLAND_DISPLAY")))
        return {};
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return {false, QStringLiteral("Folianto: no display found (DISPLAY is not set); "
                                      "start the game from a desktop session.")};
    xcb_connection_t* link = xcb_connect(display.constData(), nullptr);
    const bool reachable = link && !xcb_connection_has_error(link);
    if (link) xcb_disconnect(link);
    if (!reachable)
        return {false, QStringLiteral("Folianto: cannot open display %1; start the game from a desktop session.")
                           .arg(QString::fromLocal8Bit(display))};
    return {};
}

void registerFontSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitutions(QStringLiteral("Arial Black"),
                               QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}

}  // namespace folianto
