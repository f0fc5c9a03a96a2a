#include "platform/controls/Panel.h"

#include <QPainter>

namespace folianto {

namespace {

// Draws one bevel ring inside `r` and returns the rectangle left inside it.
QRect drawBevel(QPainter& p, QRect r, int bevel, const QPalette& pal) {
    if (bevel == Panel::None) return r;
    if (bevel == Panel::Space) return r.adjusted(1, 1, -1, -1);
    const QColor light = pal.color(QPalette::Light);
    const QColor dark = pal.color(QPalette::Dark);
    const QColor topLeft = bevel == Panel::Raised ? light : dark;
    const QColor bottomRight = bevel == Panel::Raised ? dark : light;
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    return r.adjusted(1, 1, -1, -1);
}

}  // namespace

Panel::Panel(QWidget* parent) : QFrame(parent) {
    setAutoFillBackground(true);
}

int Panel::captionFlags() const {
    // A caption too long for one line wraps at its spaces.
    const bool oneLine = fontMetrics().horizontalAdvance(caption_) <= width();
    return Qt::AlignCenter | (oneLine ? 0 : Qt::TextWordWrap);
}

void Panel::setCaption(const QString& text) {
    caption_ = text;
    update();
}

void Panel::setBevelOuter(int bevel) {
    bevelOuter_ = bevel;
    update();
}

void Panel::setBevelInner(int bevel) {
    bevelInner_ = bevel;
    update();
}

void Panel::setSingleBorder(bool on) {
    singleBorder_ = on;
    update();
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    if (singleBorder_) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r = r.adjusted(1, 1, -1, -1);
    }
    r = drawBevel(p, r, bevelOuter_, palette());
    r = drawBevel(p, r, bevelInner_, palette());
    if (!caption_.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        p.drawText(rect(), captionFlags(), caption_);
    }
}

}  // namespace folianto
