#include "platform/WindowCaption.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace folianto {

namespace {
constexpr char kCaption[] = "caption";
// On X11 the caption also stands in a property of the window, where
// developers (and the tests of the real window) read it with xprop.
constexpr char kCaptionAtom[] = "_FOLIANTO_CAPTION";

void publish(const QWidget& window, const QString& caption) {
    if (!qGuiApp || QGuiApplication::platformName() != QStringLiteral("xcb") || !window.windowHandle()) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* link = x11 ? x11->connection() : nullptr;
    if (!link) return;
    xcb_intern_atom_reply_t* name =
        xcb_intern_atom_reply(link, xcb_intern_atom(link, 0, sizeof kCaptionAtom - 1, kCaptionAtom), nullptr);
    xcb_intern_atom_reply_t* utf8 = xcb_intern_atom_reply(link, xcb_intern_atom(link, 0, 11, "UTF8_STRING"), nullptr);
    if (name && utf8) {
        const QByteArray text = caption.toUtf8();
        xcb_change_property(link, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), name->atom, utf8->atom, 8,
                            uint32_t(text.size()), text.constData());
        xcb_flush(link);
    }
    std::free(name);
    std::free(utf8);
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
