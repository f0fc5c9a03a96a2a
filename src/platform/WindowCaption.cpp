#include "platform/WindowCaption.h"

#include <QVariant>
#include <QWidget>
#include <QWindow>

#include "platform/X11Atoms.h"

namespace folianto {

namespace {
constexpr char kCaption[] = "caption";
// On X11 the caption also stands in a property of the window, where
// developers (and the tests of the real window) read it with xprop.
constexpr char kCaptionAtom[] = "_FOLIANTO_CAPTION";

void publish(const QWidget& window, const QString& caption) {
    if (!window.windowHandle()) return;
    xcb_connection_t* link = applicationX11Connection();
    if (!link) return;
    const xcb_atom_t name = x11Atom(link, kCaptionAtom), utf8 = x11Atom(link, "UTF8_STRING");
    if (name == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE) return;
    const QByteArray text = caption.toUtf8();
    xcb_change_property(link, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), name, utf8, 8,
                        uint32_t(text.size()), text.constData());
    xcb_flush(link);
}
}  // namespace

QString windowCaption(const QWidget& window) {
    return window.property(kCaption).toString();
}

void setWindowCaption(QWidget& window, const QString& caption) {
    window.setProperty(kCaption, caption);
    publish(window, caption);
}

}  // namespace folianto
