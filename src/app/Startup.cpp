#include "app/Startup.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QByteArrayList>
#include <QDir>
#include <QFont>
#include <QStringList>
#include <QtGlobal>
#include <cstring>

#include "covers/ScriptFonts.h"

namespace folianto {

namespace {

// Whether a Wayland compositor answers on the socket Qt's Wayland platform
// would use.
bool waylandReachable() {
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) return true;  // handed over by the compositor
    QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty()) return false;
    if (!name.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty()) return false;
        name = runtime + '/' + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(name.size()) >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool reached = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return reached;
}

// Whether an X server answers on DISPLAY.
bool x11Reachable() {
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) return false;
    xcb_connection_t* link = xcb_connect(display.constData(), nullptr);
    const bool reachable = link && !xcb_connection_has_error(link);
    if (link) xcb_disconnect(link);
    return reachable;
}

}  // namespace

DisplayCheck checkDisplay() {
    // QT_QPA_PLATFORM may name one platform or several to try in turn; unset,
    // Qt chooses between Wayland and X11 itself.
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    QByteArrayList platforms;
    for (const QByteArray& entry : chosen.split(';'))
        if (!entry.isEmpty()) platforms << entry.split(':').first();
    const bool any = platforms.isEmpty();
    for (const QByteArray& platform : platforms)
        // Headless platforms and platforms we do not know need no check here.
        if (platform != "wayland" && platform != "xcb" && !platform.startsWith("wayland-")) return {};
    if ((any || platforms.contains("wayland") || platforms.contains("wayland-egl")) && waylandReachable()) return {};
    if ((any || platforms.contains("xcb")) && x11Reachable()) return {};

    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return {false, QStringLiteral("Folianto: no display found (neither WAYLAND_DISPLAY nor DISPLAY is set); "
                                      "start the game from a desktop session.")};
    QStringList tried;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        tried << QStringLiteral("the Wayland display %1").arg(qEnvironmentVariable("WAYLAND_DISPLAY"));
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        tried << QStringLiteral("the X display %1").arg(qEnvironmentVariable("DISPLAY"));
    return {false, QStringLiteral("Folianto: cannot open %1; start the game from a desktop session.")
                       .arg(tried.join(QStringLiteral(" or ")))};
}

void registerFontSubstitutions(const QStringList& gameFolders) {
    // The fonts beside the game for the scripts Liberation Sans lacks stand
    // behind each name, so a letter of another script comes from them.
    QStringList folders;
    for (const QString& folder : gameFolders) folders << QDir(folder).filePath(QStringLiteral("fonts"));
    const QStringList scripts = useScriptFonts(folders);
    const QString liberation = QStringLiteral("Liberation Sans");
    for (const char* name : {"MS Sans Serif", "Arial", "Arial Black"}) QFont::removeSubstitutions(QLatin1String(name));
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), QStringList{liberation} + scripts);
    QFont::insertSubstitutions(QStringLiteral("Arial"), QStringList{liberation} + scripts);
    QFont::insertSubstitutions(QStringLiteral("Arial Black"),
                               QStringList{QStringLiteral("DejaVu Sans"), liberation} + scripts);
}

namespace {
QtMessageHandler handlerBeforeQuiet = nullptr;
void passOverFontFallbacks(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.trimmed().startsWith(QLatin1String("OpenType support missing for"))) return;
    if (handlerBeforeQuiet) handlerBeforeQuiet(type, context, message);
}
}  // namespace

void quietFontFallbacks() {
    const QtMessageHandler before = qInstallMessageHandler(passOverFontFallbacks);
    if (before != passOverFontFallbacks) handlerBeforeQuiet = before;
}

}  // namespace folianto
