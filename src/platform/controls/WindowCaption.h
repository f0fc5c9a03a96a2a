#pragma once
#include <QString>

class QWidget;

namespace folianto {

// The caption the game keeps for the game area and the backdrop ("Form1",
// and texts such as "Kontakt" or a bookworm's goal that the game writes at
// run time). No player sees a caption; the title the desktop shows for the
// program (its taskbar entry, QWidget::windowTitle) stays "Folianto". Game
// logic reads and writes captions here, never the window title. The window
// layouts give the first captions. On X11 a caption set here also stands in
// the property _FOLIANTO_CAPTION of the program's window, for developers to
// read with xprop, as they would read a window's caption.
QString windowCaption(const QWidget& window);
void setWindowCaption(QWidget& window, const QString& caption);

}  // namespace folianto
