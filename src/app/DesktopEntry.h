#pragma once
#include <QIcon>

class QWidget;

namespace folianto {

// The name under which desktops know the game: its desktop entry, its icon
// in the icon theme and its AppStream description. On Wayland the program's
// window carries it, so the taskbar shows the entry's name and icon.
inline constexpr char kDesktopId[] = "io.github.folianto.Folianto";

// The program's icon, drawn by our asset generator and compiled in.
QIcon programIcon();

// On X11, the program's window names its desktop entry itself, in the
// properties KDE (_KDE_NET_WM_DESKTOP_FILE) and GNOME (_GTK_APPLICATION_ID)
// read when they take a window on, so the taskbar shows the entry's name and
// icon also where it cannot match the window's class to an entry. Call it
// once the window is made and before it shows; elsewhere it does nothing.
void nameDesktopEntry(const QWidget& window);

}  // namespace folianto
