#include "Figures.h"

#include "Rng.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

const QColor kInk(45, 25, 35);         // outline of figures
const QColor kSkin(255, 214, 178);
const QColor kCheek(255, 130, 140, 150);
const QColor kShoe(95, 55, 30);

QPen inkPen(double w, QColor c = kInk)
{
    QPen pen(c, w);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void shape(QPainter &p, const QPainterPath &path, const QBrush &fill, double stroke, QColor ink = kInk)
{
    p.setPen(stroke > 0 ? inkPen(stroke, ink) : Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath ellipse(double cx, double cy, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

QPainterPath roundRect(double x, double y, double w, double h, double r)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), r, r);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> pts)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(pts)));
    path.closeSubpath();
    return path;
}

void eye(QPainter &p, double x, double y, double rx, double ry)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 20, 30));
    p.drawEllipse(QPointF(x, y), rx, ry);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(x + rx * 0.35, y - ry * 0.4), rx * 0.45, rx * 0.45);
}

QColor darker(QColor c, int f = 135) { return c.darker(f); }

// Head of a child in the 68-px hero box: centred at (34,19), radius 12.5.
void drawHead(QPainter &p, View view, const Look &look, double stroke)
{
    const double cx = 34, cy = 19, r = 12.5;
    const bool profile = view == View::Left || view == View::Right;
    if (view == View::Right) {
        p.save();
        p.translate(68, 0);
        p.scale(-1, 1);
        drawHead(p, View::Left, look, stroke);
        p.restore();
        return;
    }
    // ears
    if (view == View::Front || view == View::Back) {
        shape(p, ellipse(cx - r + 0.5, cy + 1, 3, 3.6), kSkin, stroke);
        shape(p, ellipse(cx + r - 0.5, cy + 1, 3, 3.6), kSkin, stroke);
    }
    QPainterPath head = ellipse(cx, cy, r, r * 0.98);
    if (profile) // nose
        head = head.united(ellipse(cx - r + 0.5, cy + 2.5, 3.2, 2.6));
    shape(p, head, kSkin, stroke);

    QPainterPath hair;
    if (view == View::Front) {
        hair.moveTo(cx - r - 0.5, cy - 1);
        hair.cubicTo(cx - r - 1.5, cy - 22, cx + r + 1.5, cy - 22, cx + r + 0.5, cy - 1);
        const double fringe[][2] = {{10, -2}, {7, -5}, {4, -1.5}, {0.5, -5.5}, {-3, -1.5}, {-6.5, -5},
                                    {-9.5, -1}, {-11.5, -3}};
        for (const auto &f : fringe)
            hair.lineTo(cx + f[0], cy + f[1]);
        hair.closeSubpath();
    } else if (view == View::Back) {
        hair.moveTo(cx - r - 1, cy + 6);
        hair.cubicTo(cx - r - 2.5, cy - 24.5, cx + r + 2.5, cy - 24.5, cx + r + 1, cy + 6);
        hair.lineTo(cx + 8, cy + 9);
        hair.lineTo(cx + 4, cy + 11.5);
        hair.lineTo(cx, cy + 9.5);
        hair.lineTo(cx - 4, cy + 11.5);
        hair.lineTo(cx - 8, cy + 9);
        hair.closeSubpath();
    } else { // facing left: hair covers the back of the head
        hair.moveTo(cx - r + 2, cy - 3);
        hair.cubicTo(cx - r + 1, cy - 19, cx + r + 4, cy - 19, cx + r + 1, cy + 4);
        hair.lineTo(cx + r - 2, cy + 10);
        hair.lineTo(cx + 5, cy + 8);
        hair.lineTo(cx + 6, cy + 2);
        hair.lineTo(cx + 1, cy - 1);
        hair.lineTo(cx - 2, cy - 5);
        hair.lineTo(cx - 6, cy - 3);
        hair.closeSubpath();
    }
    shape(p, hair, look.hair, stroke);
    // a few strands for texture
    p.setPen(inkPen(stroke * 0.55, darker(look.hair, 150)));
    p.setBrush(Qt::NoBrush);
    if (view == View::Back) {
        p.drawLine(QPointF(cx - 5, cy - 7), QPointF(cx - 3, cy + 4));
        p.drawLine(QPointF(cx + 5, cy - 7), QPointF(cx + 3, cy + 4));
    } else {
        p.drawLine(QPointF(cx - 2, cy - 10), QPointF(cx + 3, cy - 6));
    }

    if (view == View::Front) {
        eye(p, cx - 4.8, cy + 1.5, 1.9, 2.5);
        eye(p, cx + 4.8, cy + 1.5, 1.9, 2.5);
        p.setPen(Qt::NoPen);
        p.setBrush(kCheek);
        p.drawEllipse(QPointF(cx - 8, cy + 6), 2.4, 1.7);
        p.drawEllipse(QPointF(cx + 8, cy + 6), 2.4, 1.7);
        QPainterPath smile;
        smile.moveTo(cx - 4.5, cy + 6.5);
        smile.quadTo(cx, cy + 11.5, cx + 4.5, cy + 6.5);
        p.setPen(inkPen(stroke, QColor(150, 30, 40)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(smile);
    } else if (view == View::Left) {
        eye(p, cx - 6, cy + 1, 1.7, 2.4);
        p.setPen(Qt::NoPen);
        p.setBrush(kCheek);
        p.drawEllipse(QPointF(cx - 3, cy + 6), 2.2, 1.6);
        QPainterPath smile;
        smile.moveTo(cx - 10.5, cy + 7.5);
        smile.quadTo(cx - 8, cy + 9.5, cx - 6, cy + 7.5);
        p.setPen(inkPen(stroke, QColor(150, 30, 40)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(smile);
        shape(p, ellipse(cx + 3, cy + 2, 2.6, 3.3), kSkin, stroke); // ear
    }
}

// The two pages of an open book, bowed down to the spine at `spineX`: each
// reaches `reach` to its side, its outer edge from `edgeTop` to `edgeBottom`.
void openPages(QPainter &p, double spineX, double reach, double edgeTop, double edgeBottom, const QColor &page,
               double outline, const QColor &ink)
{
    for (const double side : {-1.0, 1.0}) {
        const double edge = spineX + side * reach, middle = spineX + side * reach / 2;
        QPainterPath leaf;
        leaf.moveTo(spineX, edgeTop + 2);
        leaf.quadTo(middle, edgeTop - 3, edge, edgeTop);
        leaf.lineTo(edge, edgeBottom);
        leaf.quadTo(middle, edgeBottom - 3, spineX, edgeBottom + 2);
        leaf.closeSubpath();
        shape(p, leaf, page, outline, ink);
    }
}

} // namespace

Look pelloLook() { return {QColor(225, 70, 25), QColor(215, 40, 170), QColor(45, 85, 210)}; }
Look visitorLook() { return {QColor(125, 75, 35), QColor(40, 110, 215), QColor(40, 60, 120)}; }

void prepare(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

void drawHero(QPainter &p, View view, const Look &look, double s)
{
    prepare(p);
    if (view == View::Right) {
        p.save();
        p.translate(68, 0);
        p.scale(-1, 1);
        drawHero(p, View::Left, look, s);
        p.restore();
        return;
    }
    const QColor skin = kSkin;
    if (view == View::Left) {
        // stride: back leg, back arm, body, front leg, front arm
        shape(p, roundRect(35, 45, 7, 15, 3).united(roundRect(31, 44, 11, 6, 2)), darker(look.trousers, 120), s);
        shape(p, ellipse(36.5, 61.5, 5.5, 3), kShoe, s);
        shape(p, roundRect(28, 31, 15, 18, 5), look.shirt, s);
        QPainterPath frontLeg;
        frontLeg.addPolygon(QPolygonF({QPointF(30, 45), QPointF(37, 45), QPointF(30, 60), QPointF(23, 58)}));
        frontLeg.closeSubpath();
        shape(p, frontLeg, look.trousers, s);
        shape(p, ellipse(24.5, 60.5, 5.5, 3), kShoe, s);
        p.save();
        p.translate(35, 34);
        p.rotate(22);
        shape(p, roundRect(-3.5, -2, 7, 13, 3.5), look.shirt, s);
        shape(p, ellipse(0, 13, 3.2, 3.2), skin, s);
        p.restore();
        shape(p, roundRect(31, 27, 6, 6, 2), skin, 0);
        drawHead(p, View::Left, look, s);
        return;
    }
    const bool back = view == View::Back;
    // legs + hips
    QPainterPath legs = roundRect(24, 44, 20, 7, 2).united(roundRect(24.5, 46, 8.5, 14, 3))
                            .united(roundRect(35, 46, 8.5, 14, 3));
    shape(p, legs, look.trousers, s);
    p.setPen(inkPen(s * 0.6, darker(look.trousers, 160)));
    p.drawLine(QPointF(34, 49), QPointF(34, 59));
    shape(p, ellipse(28, 61.5, 6, 3.2), kShoe, s);
    shape(p, ellipse(40, 61.5, 6, 3.2), kShoe, s);
    // arms behind the body
    for (int side : {-1, 1}) {
        p.save();
        p.translate(34 + side * 11, 33);
        p.rotate(side * -14);
        shape(p, roundRect(-3.5, -2, 7, 13, 3.5), look.shirt, s);
        shape(p, ellipse(0, 13, 3.3, 3.3), skin, s);
        p.restore();
    }
    shape(p, roundRect(22.5, 30.5, 23, 18, 6), look.shirt, s);
    if (!back) {
        // collar and a yellow star on the shirt
        shape(p, polygon({{30, 31}, {34, 35.5}, {38, 31}}), skin, s * 0.8);
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5;
            const double rr = (i % 2) ? 1.8 : 4.2;
            const QPointF pt(34 + rr * std::cos(a), 41.5 + rr * std::sin(a));
            i ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        shape(p, star, QColor(255, 230, 60), s * 0.55);
    } else {
        p.setPen(inkPen(s * 0.6, darker(look.shirt, 150)));
        p.drawLine(QPointF(34, 34), QPointF(34, 46));
    }
    drawHead(p, back ? View::Back : View::Front, look, s);
}

void drawBust(QPainter &p, View view, const Look &look)
{
    prepare(p);
    const double s = 1.3;
    // shoulders in a jacket
    QPainterPath jacket;
    jacket.moveTo(3, 34.5);
    jacket.cubicTo(3, 25, 8, 23, 17, 23);
    jacket.cubicTo(26, 23, 31, 25, 31, 34.5);
    jacket.closeSubpath();
    shape(p, jacket, look.shirt, s);
    if (view == View::Front) {
        shape(p, polygon({{13, 23.5}, {17, 29}, {21, 23.5}}), QColor(250, 250, 250), s * 0.8);
        p.setPen(inkPen(s * 0.7, darker(look.shirt, 160)));
        p.drawLine(QPointF(17, 29), QPointF(17, 34));
        p.setBrush(QColor(255, 220, 60));
        p.setPen(inkPen(0.6));
        p.drawEllipse(QPointF(19.3, 31.5), 0.9, 0.9);
    } else {
        p.setPen(inkPen(s * 0.7, darker(look.shirt, 160)));
        const double x = view == View::Left ? 12 : 22;
        p.drawLine(QPointF(x, 25), QPointF(x, 34));
    }
    p.save();
    // hero head is at (34,19) r 12.5; place it at (17,13) r 9.5
    const double k = 9.6 / 12.5;
    p.translate(17 - 34 * k, 13.2 - 19 * k);
    p.scale(k, k);
    drawHead(p, view, look, s / k);
    p.restore();
}

void drawRat(QPainter &p)
{
    prepare(p);
    const QColor fur(150, 150, 162), furDark(110, 110, 122), belly(205, 205, 212), pink(245, 150, 170);
    // tail
    QPainterPath tail;
    tail.moveTo(22, 54);
    tail.cubicTo(10, 60, 2, 54, 5, 44);
    tail.cubicTo(7, 37, 12, 36, 13, 30);
    p.setBrush(Qt::NoBrush);
    p.setPen(inkPen(5.2));
    p.drawPath(tail);
    p.setPen(inkPen(2.8, pink));
    p.drawPath(tail);
    // body and back foot
    shape(p, ellipse(33, 60.5, 5.5, 3), pink, 1.4);
    shape(p, ellipse(29, 44, 15, 15), fur, 1.6);
    shape(p, ellipse(33, 47, 9, 10.5), belly, 0);
    shape(p, ellipse(24, 60.5, 5.5, 3), pink, 1.4);
    // head with long snout
    QPainterPath head = ellipse(42, 24, 11, 10.5).united(ellipse(52, 28, 9.5, 6.2));
    shape(p, head, fur, 1.6);
    shape(p, ellipse(36, 13, 7.2, 7.2), fur, 1.6);
    shape(p, ellipse(36, 13.5, 4.4, 4.4), pink, 0);
    shape(p, ellipse(60.3, 27.5, 2.7, 2.4), QColor(235, 90, 120), 1.0);
    eye(p, 48, 22.5, 2.2, 2.6);
    p.setPen(inkPen(0.7, QColor(60, 60, 70)));
    p.drawLine(QPointF(55, 31), QPointF(64, 34));
    p.drawLine(QPointF(55, 31), QPointF(65, 31));
    p.drawLine(QPointF(54, 30), QPointF(62, 25.5));
    p.setPen(inkPen(1.0, QColor(110, 40, 60)));
    p.drawLine(QPointF(55, 33.5), QPointF(58, 33));
    // the little book it reads: blue cover, white pages, open towards the rat
    shape(p, polygon({{41, 38}, {52, 42.5}, {63, 38}, {63, 51}, {52, 55.5}, {41, 51}}), QColor(40, 100, 220), 1.3);
    shape(p, polygon({{42.5, 38.5}, {52, 42.5}, {52, 53.5}, {42.5, 49.5}}), QColor(255, 252, 240), 0.8);
    shape(p, polygon({{52, 42.5}, {61.5, 38.5}, {61.5, 49.5}, {52, 53.5}}), QColor(255, 252, 240), 0.8);
    p.setPen(inkPen(0.7, QColor(130, 130, 150)));
    for (int i = 0; i < 3; ++i) {
        p.drawLine(QPointF(44.5, 42 + 2.6 * i), QPointF(50.5, 44.5 + 2.6 * i));
        p.drawLine(QPointF(53.5, 44.5 + 2.6 * i), QPointF(59.5, 42 + 2.6 * i));
    }
    // paws holding the book
    shape(p, ellipse(41.5, 46, 2.8, 2.5), pink, 1.1);
    shape(p, ellipse(63, 45, 2.5, 2.5), pink, 1.1);
    (void)furDark;
}

void drawWorm(QPainter &p)
{
    prepare(p);
    const QColor red(230, 45, 45), redDark(170, 20, 30);
    // body: round segments getting bigger towards the head, slightly arched
    const double segments[][3] = {{5.5, 27.5, 3.6}, {9.5, 25.5, 4.4}, {14.2, 25.2, 4.9}, {18.8, 23.2, 5.2}};
    for (const auto &seg : segments) {
        shape(p, ellipse(seg[0] + 0.5, seg[1] + seg[2] - 0.3, 1.3, 1.1), redDark, 0.7); // little feet
        QRadialGradient shade(seg[0] - seg[2] * 0.3, seg[1] - seg[2] * 0.4, seg[2] * 1.4);
        shade.setColorAt(0, red.lighter(125));
        shade.setColorAt(1, red);
        shape(p, ellipse(seg[0], seg[1], seg[2], seg[2]), shade, 1.2);
    }
    // head
    shape(p, ellipse(23.5, 15, 8.6, 8.2), red, 1.3);
    // feelers
    p.setPen(inkPen(1.1));
    p.drawLine(QPointF(20, 7.5), QPointF(18, 3));
    p.drawLine(QPointF(27, 7.5), QPointF(29.5, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 50));
    p.drawEllipse(QPointF(18, 2.8), 1.6, 1.6);
    p.drawEllipse(QPointF(29.5, 2.8), 1.6, 1.6);
    // glasses
    for (double x : {20.0, 27.4}) {
        p.setPen(inkPen(1.2, QColor(20, 20, 30)));
        p.setBrush(QColor(225, 245, 255));
        p.drawEllipse(QPointF(x, 13.5), 3.3, 3.3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 30));
        p.drawEllipse(QPointF(x + 0.8, 14.2), 1.3, 1.4);
    }
    p.setPen(inkPen(1.1, QColor(20, 20, 30)));
    p.drawLine(QPointF(23.3, 13.2), QPointF(24.1, 13.2));
    // smile and cheek
    QPainterPath smile;
    smile.moveTo(20.5, 19);
    smile.quadTo(24, 22.5, 27.5, 19);
    p.setPen(inkPen(1.1, QColor(90, 10, 20)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 160, 170, 200));
    p.drawEllipse(QPointF(30.3, 18), 1.6, 1.2);
}

void drawChip(QPainter &p, bool labelled)
{
    prepare(p);
    // silver legs
    p.setPen(inkPen(0.8, QColor(70, 70, 80)));
    p.setBrush(QColor(215, 215, 225));
    for (int i = 0; i < 5; ++i) {
        const double x = 7.5 + i * 4.2;
        p.drawRect(QRectF(x, 3, 2.2, 4));
        p.drawRect(QRectF(x, 22, 2.2, 4));
    }
    shape(p, roundRect(4, 6, 26, 17, 2), QColor(120, 122, 135), 1.2, QColor(35, 35, 45));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 152, 165));
    p.drawRect(QRectF(5.5, 7.5, 23, 2));
    if (labelled) {
        QFont f("Liberation Sans");
        f.setPixelSize(9);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(235, 20, 20));
        p.drawText(QRectF(4, 8, 26, 14), Qt::AlignCenter, "BIOS");
        p.fillRect(QRectF(10, 28.5, 14, 3.5), QColor(225, 20, 20));
    } else {
        p.setBrush(QColor(235, 25, 25));
        p.setPen(inkPen(0.8, QColor(120, 0, 0)));
        p.drawEllipse(QPointF(10, 17.5), 2.6, 2.6);
        p.setPen(inkPen(1.0, QColor(70, 72, 85)));
        p.drawLine(QPointF(15, 13), QPointF(26, 13));
        p.drawLine(QPointF(15, 17), QPointF(24, 17));
    }
}

void drawScrewdriver(QPainter &p)
{
    prepare(p);
    p.save();
    p.translate(17, 17);
    p.rotate(-45);
    // shaft along +x, handle along -x
    shape(p, roundRect(-1, -1.6, 16, 3.2, 0.8), QColor(200, 200, 212), 1.0, QColor(50, 50, 60));
    shape(p, polygon({{14.5, -1.6}, {17.5, -0.6}, {17.5, 0.6}, {14.5, 1.6}}), QColor(170, 170, 185), 1.0,
          QColor(50, 50, 60));
    shape(p, roundRect(-3.5, -3, 4, 6, 1), QColor(160, 160, 170), 1.0, QColor(50, 50, 60));
    QLinearGradient wood(0, -4, 0, 4);
    wood.setColorAt(0, QColor(190, 120, 60));
    wood.setColorAt(1, QColor(120, 70, 30));
    shape(p, roundRect(-17, -4.2, 14, 8.4, 3.5), wood, 1.2, QColor(60, 30, 10));
    p.setPen(inkPen(0.8, QColor(90, 50, 20)));
    for (double x : {-14.0, -10.5, -7.0})
        p.drawLine(QPointF(x, -2.5), QPointF(x, 2.5));
    p.restore();
}

void drawShelf(QPainter &p)
{
    prepare(p);
    const QColor frame(165, 165, 172), inside(92, 94, 106), ink(45, 45, 55);
    shape(p, roundRect(4, 2, 122, 96, 3), frame, 2.0, ink);
    p.setPen(inkPen(1.2, ink));
    p.setBrush(inside);
    p.drawRect(QRectF(11, 9, 108, 82));
    Rng rng(0x5e1f);
    const QColor spines[] = {{230, 50, 50},  {40, 120, 230}, {60, 180, 70},  {250, 200, 40}, {240, 130, 30},
                             {160, 70, 200}, {30, 170, 170}, {240, 110, 170}, {140, 90, 50}};
    const double rowBottom[] = {33, 61, 89};
    for (int row = 0; row < 3; ++row) {
        double x = 13;
        const double bottom = rowBottom[row];
        int n = 0;
        while (x < 113) {
            const double w = rng.range(5, 8);
            const double h = rng.range(16, 22);
            if (x + w > 117)
                break;
            if (n == 4 + row && x < 95) { // a leaning book in each row
                p.save();
                p.translate(x + 1, bottom);
                p.rotate(18);
                const QColor c = spines[rng.range(0, 8)];
                shape(p, roundRect(0, -h + 2, w, h - 2, 1), c, 0.9, ink);
                p.restore();
                x += w + 6;
                ++n;
                continue;
            }
            const QColor c = spines[(row * 4 + n * 5 + rng.range(0, 2)) % 9];
            shape(p, roundRect(x, bottom - h, w, h, 1), c, 0.9, ink);
            p.setPen(inkPen(1.0, c.lighter(150)));
            p.drawLine(QPointF(x + 1.5, bottom - h + 4), QPointF(x + w - 1.5, bottom - h + 4));
            p.drawLine(QPointF(x + 1.5, bottom - 4), QPointF(x + w - 1.5, bottom - 4));
            x += w + (rng.range(0, 5) == 0 ? 3 : 0.5);
            ++n;
        }
        // shelf board
        shape(p, QPainterPath([&] { QPainterPath b; b.addRect(QRectF(11, bottom, 108, 4)); return b; }()),
              frame.lighter(108), 1.0, ink);
    }
    // little feet
    shape(p, roundRect(8, 96, 12, 3, 1), frame.darker(120), 1.0, ink);
    shape(p, roundRect(110, 96, 12, 3, 1), frame.darker(120), 1.0, ink);
}

void drawShelfMark(QPainter &p)
{
    const QColor red(225, 0, 0);
    const int t = 7;
    p.fillRect(0, 0, 130, t, red);
    p.fillRect(0, 100 - t, 130, t, red);
    p.fillRect(0, t, t, 100 - 2 * t, red);
    p.fillRect(130 - t, t, t, 100 - 2 * t, red);
}

void drawComputer(QPainter &p, bool lit)
{
    prepare(p);
    const QColor casing(212, 210, 198), ink(50, 50, 60);
    // desktop unit
    shape(p, roundRect(7, 60, 86, 18, 3), casing.darker(108), 1.5, ink);
    p.setPen(inkPen(2.0, QColor(60, 60, 70)));
    p.drawLine(QPointF(58, 67), QPointF(84, 67));
    p.setPen(inkPen(1.0, ink));
    p.setBrush(lit ? QColor(60, 230, 80) : QColor(50, 90, 55));
    p.drawEllipse(QPointF(16, 69), 2.2, 2.2);
    p.setBrush(casing.darker(125));
    p.drawRoundedRect(QRectF(22, 66.5, 8, 5), 1.5, 1.5);
    // monitor
    shape(p, roundRect(40, 54, 20, 8, 1), casing.darker(115), 1.3, ink);
    shape(p, roundRect(13, 3, 74, 53, 6), casing, 1.6, ink);
    QPainterPath screen = roundRect(20, 9, 60, 40, 4);
    if (lit) {
        QLinearGradient g(20, 9, 80, 49);
        g.setColorAt(0, QColor(245, 252, 255));
        g.setColorAt(1, QColor(170, 215, 250));
        shape(p, screen, g, 1.3, ink);
        p.setPen(Qt::NoPen);
        const int lens[] = {38, 26, 44, 18};
        const QColor cols[] = {{30, 70, 160}, {30, 70, 160}, {30, 70, 160}, {220, 40, 60}};
        for (int i = 0; i < 4; ++i) {
            p.setBrush(cols[i]);
            p.drawRoundedRect(QRectF(26, 15 + i * 7.5, lens[i], 3.2), 1.5, 1.5);
        }
        p.setBrush(QColor(30, 70, 160));
        p.drawRect(QRectF(26 + 20, 15 + 3 * 7.5, 3, 4));
    } else {
        QLinearGradient g(20, 9, 80, 49);
        g.setColorAt(0, QColor(45, 52, 64));
        g.setColorAt(1, QColor(22, 26, 34));
        shape(p, screen, g, 1.3, ink);
        p.setPen(inkPen(3, QColor(255, 255, 255, 25)));
        p.drawLine(QPointF(30, 40), QPointF(50, 15));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 200, 90));
    p.drawEllipse(QPointF(76, 52.5), 1.4, 1.4);
    // keyboard
    shape(p, polygon({{14, 82}, {86, 82}, {93, 97}, {7, 97}}), QColor(228, 226, 216), 1.4, ink);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 158));
    for (int row = 0; row < 3; ++row) {
        const double y = 84.5 + row * 4;
        const double inset = 15 - row * 2.3;
        for (int k = 0; k < 12; ++k) {
            const double x0 = inset + k * ((100 - 2 * inset) / 12.0);
            p.drawRoundedRect(QRectF(x0 + 0.6, y, (100 - 2 * inset) / 12.0 - 1.6, 2.6), 0.6, 0.6);
        }
    }
    p.drawRoundedRect(QRectF(32, 96.5 - 0.5 - 3.2 + 0.2, 36, 2.4), 0.6, 0.6);
}

void drawClosedBook(QPainter &p)
{
    prepare(p);
    const QColor ink(60, 10, 15);
    // page block peeking out at the side and bottom
    shape(p, roundRect(10, 8, 40, 63, 2), QColor(250, 240, 214), 1.2, ink);
    p.setPen(inkPen(0.6, QColor(200, 180, 150)));
    for (double y = 11; y < 70; y += 2.5)
        p.drawLine(QPointF(46, y), QPointF(49, y));
    QLinearGradient g(6, 0, 48, 0);
    g.setColorAt(0, QColor(150, 15, 25));
    g.setColorAt(0.18, QColor(215, 35, 40));
    g.setColorAt(1, QColor(195, 25, 35));
    shape(p, roundRect(5, 4, 41, 65, 3), g, 1.4, ink);
    p.setPen(inkPen(1.0, QColor(120, 10, 20)));
    p.drawLine(QPointF(12, 5), QPointF(12, 68));
    // gold decoration
    const QColor gold(255, 205, 60);
    p.setPen(inkPen(1.2, gold));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(16, 10, 25, 53), 2, 2);
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = (i % 2) ? 3.6 : 8.5;
        const QPointF pt(28.5 + rr * std::cos(a), 35 + rr * std::sin(a));
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    shape(p, star, gold, 0.9, QColor(150, 90, 0));
}

void drawOpenBook(QPainter &p)
{
    prepare(p);
    const QColor ink(60, 10, 15), page(252, 244, 222);
    shape(p, roundRect(2, 20, 50, 40, 3), QColor(200, 28, 38), 1.3, ink);
    openPages(p, 27, 22, 22, 56, page, 1.0, ink);
    p.setPen(inkPen(0.9, QColor(120, 120, 150)));
    for (int i = 0; i < 6; ++i) {
        const double y = 29 + i * 4.3;
        p.drawLine(QPointF(8.5, y), QPointF(23.5, y + 0.8));
        p.drawLine(QPointF(30.5, y + 0.8), QPointF(45.5 - (i == 5 ? 6 : 0), y));
    }
    // ribbon
    shape(p, polygon({{29, 56}, {32, 56}, {32, 66}, {30.5, 64}, {29, 66}}), QColor(255, 205, 60), 0.8);
}

void drawDoor(QPainter &p)
{
    prepare(p);
    const QColor ink(50, 35, 25);
    // floor: starts right of the corner so the wall keeps the bottom-left pixel
    shape(p, polygon({{10, 63}, {56, 63}, {56, 75}, {4, 75}}), QColor(165, 165, 172), 0);
    p.setPen(inkPen(0.8, QColor(130, 130, 140)));
    p.drawLine(QPointF(8, 68), QPointF(56, 68));
    // doorway with warm light behind
    QLinearGradient light(0, 10, 0, 64);
    light.setColorAt(0, QColor(255, 235, 150));
    light.setColorAt(1, QColor(250, 200, 90));
    shape(p, roundRect(13, 8, 30, 57, 1), light, 0);
    // frame
    p.setPen(inkPen(3, QColor(130, 85, 40)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(12.5, 7.5, 31, 57));
    // open door swung towards us on the right hinge
    shape(p, polygon({{44, 9}, {54, 4}, {54, 72}, {44, 64}}), QColor(40, 165, 70), 1.2, ink);
    p.setPen(inkPen(0.9, QColor(25, 110, 45)));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({QPointF(46.5, 13), QPointF(51.5, 10.5), QPointF(51.5, 35), QPointF(46.5, 36)}));
    p.drawPolygon(QPolygonF({QPointF(46.5, 41), QPointF(51.5, 40.5), QPointF(51.5, 65), QPointF(46.5, 60)}));
    p.setPen(inkPen(0.8, ink));
    p.setBrush(QColor(255, 210, 40));
    p.drawEllipse(QPointF(51.8, 38), 1.5, 1.5);
}

void drawMap(QPainter &p)
{
    prepare(p);
    p.fillRect(QRect(0, 0, 72, 68), QColor(255, 255, 0));
    Rng rng(0x3a9);
    const QColor spines[] = {{230, 50, 50}, {40, 120, 230}, {60, 180, 70}, {240, 130, 30}, {160, 70, 200}};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            const QRectF r(5 + col * 22, 6 + row * 15, 18, 9);
            p.setPen(inkPen(0.8, QColor(50, 50, 60)));
            p.setBrush(QColor(150, 150, 158));
            p.drawRect(r);
            p.setPen(Qt::NoPen);
            for (int b = 0; b < 5; ++b) {
                p.setBrush(spines[rng.range(0, 4)]);
                p.drawRect(QRectF(r.x() + 1.5 + b * 3.1, r.y() + 1.5, 2.3, 6));
            }
        }
    p.setPen(inkPen(1.6, QColor(225, 0, 0)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(25, 34, 22, 13));
    // the hero as a tiny dot
    p.setPen(inkPen(0.8));
    p.setBrush(QColor(215, 40, 170));
    p.drawEllipse(QPointF(14, 64), 2.5, 2.5);
    p.setBrush(QColor(225, 70, 25));
    p.drawEllipse(QPointF(14, 60.5), 2, 2);
    p.setPen(QPen(QColor(70, 60, 40), 1));
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawRect(0, 0, 71, 67);
}

void drawEmptySlot(QPainter &p)
{
    prepare(p);
    QPen pen(QColor(170, 170, 178), 2.0, Qt::DashLine);
    pen.setDashPattern({2.0, 1.5});
    p.setPen(pen);
    p.setBrush(QColor(244, 244, 246));
    p.drawRoundedRect(QRectF(3, 3, 28, 28), 4, 4);
}

void drawIcon(QPainter &p)
{
    prepare(p);
    const QColor ink(60, 10, 15), page(255, 248, 228);
    // a warm sun behind, so the icon reads on light and dark panels alike
    QRadialGradient sun(32, 28, 31);
    sun.setColorAt(0, QColor(255, 236, 120));
    sun.setColorAt(1, QColor(255, 180, 40));
    shape(p, ellipse(32, 32, 30, 30), sun, 1.6, QColor(190, 110, 20));
    // Pello behind the book, from the chest up
    p.save();
    p.setClipPath(ellipse(32, 32, 29.2, 29.2));
    p.translate(32 - 34 * 0.82, 2);
    p.scale(0.82, 0.82);
    drawHero(p, View::Front, pelloLook(), 2.0);
    p.restore();
    // the open red book, held up wide
    shape(p, roundRect(5, 34, 54, 24, 3), QColor(210, 25, 35), 1.6, ink);
    openPages(p, 32, 24, 35, 54, page, 1.2, ink);
    p.setPen(inkPen(1.1, QColor(120, 120, 160)));
    for (int i = 0; i < 4; ++i) {
        const double y = 40 + i * 3.6;
        p.drawLine(QPointF(12, y), QPointF(28.5, y + 0.9));
        p.drawLine(QPointF(35.5, y + 0.9), QPointF(52 - (i == 3 ? 7 : 0), y));
    }
    // a yellow ribbon hanging out at the bottom
    shape(p, polygon({{34, 55}, {38, 55}, {38, 63}, {36, 61}, {34, 63}}), QColor(255, 205, 60), 0.9, ink);
}

void drawGear(QPainter &p)
{
    // A toothed wheel in a soft grey-blue, with its hub.
    prepare(p);
    const QPointF c(18, 18);
    QPainterPath wheel;
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth * 4; ++i) {
        const double a = -M_PI / 2 + i * M_PI / (kTeeth * 2);
        const double r = (i % 4 == 0 || i % 4 == 1) ? 15.5 : 12.0;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        i ? wheel.lineTo(pt) : wheel.moveTo(pt);
    }
    wheel.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, 5.0, 5.0);
    p.setPen(QPen(QColor(40, 50, 70), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient shade(0, 2, 0, 34);
    shade.setColorAt(0, QColor(170, 190, 215));
    shade.setColorAt(1, QColor(100, 120, 150));
    p.setBrush(shade);
    p.drawPath(wheel.subtracted(hole));
}

void drawSpeaker(QPainter &p)
{
    // A loudspeaker with two sound waves: "read aloud".
    prepare(p);
    QPainterPath box;
    box.moveTo(4, 12);
    box.lineTo(10, 12);
    box.lineTo(18, 5);
    box.lineTo(18, 27);
    box.lineTo(10, 20);
    box.lineTo(4, 20);
    box.closeSubpath();
    p.setPen(QPen(QColor(30, 30, 60), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(60, 110, 220));
    p.drawPath(box);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 60, 170), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(14, 9, 10, 14), -50 * 16, 100 * 16);
    p.drawArc(QRectF(13, 4, 16, 24), -55 * 16, 110 * 16);
}
