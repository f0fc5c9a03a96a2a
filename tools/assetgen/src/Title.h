#pragma once

#include <QColor>
#include <QImage>

constexpr int kTitleFrames = 15;
constexpr int kTitleWidth = 705;
constexpr int kTitleHeight = 449;

// The colour of the book's pages; menu texts and book headings are printed
// on it, so the pages of the last frame must be exactly this.
inline QColor pageColour() { return QColor(254, 217, 175); }

// Frame 1..15 of the opening book; frame 15 is the open book the menu and
// the book overview are drawn on.
QImage drawTitleFrame(int frame);

// The "Folianto" sign that slides in over the book.
QImage drawSign();
constexpr int kSignWidth = 290;
constexpr int kSignHeight = 120;
