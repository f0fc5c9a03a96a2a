#include "platform/controls/PaintBox.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/services/Canvas.h"

namespace folianto {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {}

QImage& PaintBox::canvas() {
    if (canvas_.size() != size()) {
        QImage fresh(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        fresh.fill(Qt::transparent);
        if (!canvas_.isNull()) {
            QPainter p(&fresh);
            p.drawImage(0, 0, canvas_);
        }
        canvas_ = fresh;
    }
    return canvas_;
}

void PaintBox::showCanvas(const QImage& picture) {
    canvas_ = picture;
    update();
}

void PaintBox::drawPicture(const QImage& picture, QPoint at) {
    if (picture.isNull()) return;
    drawImageAt(canvas(), picture, at);
    update();
}

void PaintBox::stretch(const QImage& picture, const QRect& source, const QRect& target) {
    stretchCopy(canvas(), target, picture, source);
    update();
}

void PaintBox::paintEvent(QPaintEvent*) {
    if (canvas_.isNull()) return;
    QPainter p(this);
    p.drawImage(0, 0, canvas_);
}

void PaintBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!canvas_.isNull()) canvas();
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    click_.press(*event);
    event->accept();
    emit mousePressed(event->button());
}

void PaintBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // Its release still completes a click, as the first press's does.
    click_.press(*event);
    event->accept();
    emit doubleClicked(event->button());
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (click_.release(*event, rect()))
        emit clicked();
}

}  // namespace folianto
