#include "platform/controls/X11Text.h"

#include <QString>
#include <QWidget>

#include "platform/services/X11Connection.h"

namespace folianto {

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
