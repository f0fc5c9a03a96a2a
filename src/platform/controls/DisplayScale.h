#pragma once
#include <QSize>
#include <QSizeF>

class QScreen;

namespace folianto {

// How large the program draws its windows: device pixels per pixel of the
// game's own layout. Qt then draws text and pictures at the screen's own
// pixels and maps every click back into layout coordinates, so the game's
// controls keep their places whatever the size.

// The largest scale at which `content` fits into `area`, both measured in the
// same pixels.
double fittingScale(QSize area, QSize content);

// Draws every window of the program at `scale` times the size the desktop
// gives it (a desktop that already doubles its pixels doubles ours too).
// Call it before the program makes its first window.
void setDrawingScale(double scale);

// Sets the drawing scale at which `content` fills `screen`, and returns it.
double fillScreen(QScreen& screen, QSize content);

// The size of `screen` in the program's pixels before Qt rounds it to whole
// ones (at a fractional scale a screen is rarely a whole number of them).
QSizeF exactSize(const QScreen& screen);

}  // namespace folianto
