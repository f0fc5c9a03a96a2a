#pragma once
#include <xcb/xcb.h>

class QString;
class QWidget;

namespace folianto {

// The application's own X11 connection, or nullptr when it does not run on
// Qt's xcb platform (offscreen in the tests, Wayland).
xcb_connection_t* applicationX11Connection();

// The atom called `name` on the application's connection: asked of the X
// server once, then remembered. XCB_ATOM_NONE when the server does not answer.
xcb_atom_t x11Atom(xcb_connection_t* connection, const char* name);

// On X11, writes `text` into the text property `name` of the window that
// holds `widget`, where developers and the tests of the real window read it
// (xprop). Does nothing elsewhere, or while that window is not made yet.
void publishX11Text(const QWidget& widget, const char* name, const QString& text);

}  // namespace folianto
