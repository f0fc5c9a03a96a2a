#include "platform/controls/Shape.h"

#include <QMouseEvent>
#include <QPainter>

namespace folianto {

Shape::Shape(QWidget* parent) : QWidget(parent) {}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A circle: the largest square that fits, centred.
    const int side = qMin(width(), height());
    QRectF box((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    const qreal half = penWidth_ / 2.0;
    box.adjust(half, half, -half, -half);
    p.setPen(QPen(pen_, penWidth_));
    p.setBrush(brush_);
    p.drawEllipse(box);
}

void Shape::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit mousePressed(event->button());
}

}  // namespace folianto
