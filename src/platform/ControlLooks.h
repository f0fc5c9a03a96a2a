#pragma once
#include <QObject>

class QWidget;

namespace folianto {

// The window layouts carry a few looks as plain properties that Qt widgets do
// not have; this applies them to every widget below `root` (root included):
//   fontPixels (int)   character height in pixels
//   color (QColor)     background colour, filled
//   textColor (QColor) text colour
void applyLayoutLooks(QWidget* root);

// Every control may carry a number, its tag.
int tagOf(const QObject* control);
void setTag(QObject* control, int tag);

}  // namespace folianto
