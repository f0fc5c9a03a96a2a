#pragma once
#include <QIcon>

namespace folianto {

// The name under which desktops know the game: its desktop entry, its icon
// in the icon theme and its AppStream description. On Wayland the program's
// window carries it, so the taskbar shows the entry's name and icon.
inline constexpr char kDesktopId[] = "io.github.folianto.Folianto";

// The program's icon, drawn by our asset generator and compiled in.
QIcon programIcon();

}  // namespace folianto
