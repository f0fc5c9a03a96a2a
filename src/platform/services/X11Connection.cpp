#include "platform/services/X11Connection.h"

#include <QGuiApplication>
#include <QString>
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

}  // namespace folianto
