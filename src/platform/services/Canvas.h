#pragma once
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

// Drawing helpers on plain images: the few canvas operations the game uses.
namespace folianto {

// A new bitmap of the game's pixel format (fast to draw from and onto).
QImage makeBitmap(int width, int height, QColor fill = Qt::black);

// Draws `picture` with its top-left corner at `at`, through its alpha.
void drawImageAt(QImage& target, const QImage& picture, QPoint at);

// Copies `picture` opaquely (alpha included) with its top-left corner at `at`.
void copyImageAt(QImage& target, const QImage& picture, QPoint at);

// Copies the `source` rectangle of `from` 1:1 to `to` at `at`, clipped to both
// images. Same-format images are copied line by line with memcpy.
void copyRect(QImage& to, QPoint at, const QImage& from, const QRect& source);

// Copies the `source` rectangle of `from` into the `target` rectangle of `to`,
// scaled with a smooth filter.
void stretchCopy(QImage& to, const QRect& target, const QImage& from, const QRect& source);

// Fills a rectangle, outline included, with one colour.
void fillRect(QImage& target, const QRect& rect, QColor colour);

// Writes `text` with its top-left corner at `at` in the default font, on a
// background box of `background`.
void writeText(QImage& target, QPoint at, const QString& text, QColor ink, QColor background);

}  // namespace folianto
