#include "app/HighlightFrame.h"

#include <QPainter>

namespace folianto {

HighlightFrame::HighlightFrame(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void HighlightFrame::frame(const QRect& area, int margin) {
    const QRect around = area.adjusted(-margin, -margin, margin, margin);
    if (!isHidden() && geometry() == around) return;  // already there
    setGeometry(around);
    raise();
    show();
}

void HighlightFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(QColor(30, 15, 0), 2));
    p.drawRoundedRect(box, 5, 5);
    p.setPen(QPen(QColor(255, 220, 0), 4));
    p.drawRoundedRect(box.adjusted(3, 3, -3, -3), 3, 3);
    p.setPen(QPen(QColor(30, 15, 0), 1));
    p.drawRoundedRect(box.adjusted(5.5, 5.5, -5.5, -5.5), 2, 2);
}

}  // namespace folianto
