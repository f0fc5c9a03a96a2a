#pragma once
#include <xcb/xcb.h>

namespace folianto {

// The application's own X11 connection, or nullptr when it does not run on
// Qt's xcb platform (offscreen in the tests, Wayland).
xcb_connection_t* applicationX11Connection();

// The atom called `name` on the application's connection: asked of the X
// server once, then remembered. XCB_ATOM_NONE when the server does not answer.
xcb_atom_t x11Atom(xcb_connection_t* connection, const char* name);

}  // namespace folianto
