#pragma once
#include <QString>

class QWidget;

namespace folianto {

// The caption the game keeps for each of its windows ("Form1", and texts such
// as "Kontakt" or a bookworm's goal that the game writes at run time). Both
// windows are borderless, so no player sees a caption; the title the desktop
// shows for the program (its taskbar entry, QWidget::windowTitle) stays
// "Folianto". Game logic reads and writes captions here, never the window
// title. The window layouts give the first captions. On X11 a caption set
// here also stands in the window's property _FOLIANTO_CAPTION, for
// developers to read with xprop, as they would read a window's caption.
QString windowCaption(const QWidget& window);
void setWindowCaption(QWidget& window, const QString& caption);

}  // namespace folianto
