#pragma once
#include <QIcon>

class QWidget;

namespace folianto {

// The program's icon, drawn by our asset generator and compiled in.
QIcon programIcon();

// Makes the desktop see one program called "Folianto": the backdrop is its
// window (one taskbar entry, with the icon); the game window stays on top of
// it as its transient and asks the taskbar and pager to leave it out. Both
// windows must not be shown yet.
void presentAsOneProgram(QWidget& backdrop, QWidget& gameWindow);

}  // namespace folianto
