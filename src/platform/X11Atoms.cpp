#include "platform/X11Atoms.h"

#include <QGuiApplication>
#include <QString>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace folianto {

xcb_connection_t* applicationX11Connection() {
    // Only the xcb platform's connection is the display the windows are on.
    if (!qGuiApp || QGuiApplication::platformName() != QStringLiteral("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t x11Atom(xcb_connection_t* connection, const char* name) {
    // One connection a program, so the names alone are the key.
    static std::map<std::string, xcb_atom_t> known;
    const auto it = known.find(name);
    if (it != known.end()) return it->second;
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    if (atom != XCB_ATOM_NONE) known.emplace(name, atom);
    return atom;
}

void publishX11Text(const QWidget& widget, const char* name, const QString& text) {
    const QWidget* window = widget.window();
    if (!window->windowHandle()) return;
    xcb_connection_t* link = applicationX11Connection();
    if (!link) return;
    const xcb_atom_t property = x11Atom(link, name), utf8 = x11Atom(link, "UTF8_STRING");
    if (property == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE) return;
    const QByteArray bytes = text.toUtf8();
    xcb_change_property(link, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), property, utf8, 8,
                        uint32_t(bytes.size()), bytes.constData());
    xcb_flush(link);
}

}  // namespace folianto
