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

// While one lives, each widget takes its fontPixels size the moment a layout
// sets it, so the controls made after it inherit the size instead of being
// laid out again when applyLayoutLooks sets it afterwards (a large layout
// builds noticeably faster). applyLayoutLooks is still needed for the rest.
class EarlyFontSizes : public QObject {
public:
    EarlyFontSizes();
    ~EarlyFontSizes() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Every control may carry a number, its tag.
int tagOf(const QObject* control);
void setTag(QObject* control, int tag);

}  // namespace folianto
