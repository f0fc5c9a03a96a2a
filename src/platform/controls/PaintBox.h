#pragma once
#include "platform/services/ClickTracker.h"
#include <QImage>
#include <QWidget>

namespace folianto {

// A paint area. What is drawn on its canvas stays until drawn over; the
// canvas has the box's size, so drawing is clipped to the box.
class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr);

    QImage& canvas();
    // Call after drawing on the canvas so the screen shows it.
    void canvasChanged() { update(); }
    // Shows `picture` (of the box's size) as the canvas, from its corner.
    void showCanvas(const QImage& picture);

    // Draws `picture` unscaled with its top-left corner at `at`.
    void drawPicture(const QImage& picture, QPoint at);
    // Copies `source` rectangle of `picture` scaled into `target` rectangle.
    void stretch(const QImage& picture, const QRect& source, const QRect& target);

signals:
    void clicked();
    // A button pressed on the box. The second press of a double click is not
    // reported here but as doubleClicked: it is the end of a gesture that
    // began with the first press, wherever that landed.
    void mousePressed(Qt::MouseButton button);
    void doubleClicked(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage canvas_;
    ClickTracker click_;
};

}  // namespace folianto
