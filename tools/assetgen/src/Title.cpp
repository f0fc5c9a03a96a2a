/*
 * Paints the title animation, a book opening in front of a night-time library, and the wooden sign
 * with the game's name. A title frame is built back to front: sky and shelves, glow, back cover,
 * right page, then the turning leaves sorted so that nearer ones cover farther ones. The opening
 * is driven by one eased progress value that sets angle, size and position together, and the last
 * frame is drawn flat without any transform. Random details use fixed seeds, so repeated calls
 * choose the same ones.
 */
#include "Title.h"

#include "Figures.h"
#include "Rng.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// Geometry of the open book in the final frame.
constexpr double kSpine = 352;
// The pages reach from x = 24 to x = 680, 328 to either side of the spine.
constexpr double kPageW = 328;
constexpr double kTop = 24;
constexpr double kBottom = 428;
constexpr double kRim = 10; // leather showing around the pages

const QColor kLeather(168, 26, 34);
const QColor kLeatherDark(95, 12, 20);
const QColor kGold(240, 190, 70);
const QColor kPageEdge(226, 186, 140);

void drawNight(QPainter &p)
{
    QLinearGradient sky(0, 0, 0, kTitleHeight);
    sky.setColorAt(0, QColor(22, 22, 66));
    sky.setColorAt(1, QColor(10, 10, 34));
    p.fillRect(QRect(0, 0, kTitleWidth, kTitleHeight), sky);
    // The generator is seeded anew on every call, so stars and books stay put from frame to frame.
    // Both draw from the same sequence: adding or removing one draw changes everything after it.
    Rng rng(0x57a125);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        const double x = rng.range(0, kTitleWidth), y = rng.range(0, kTitleHeight / 2);
        const int b = rng.range(150, 255);
        p.setBrush(QColor(255, 255, 200, b));
        // About one star in four gets the larger radius.
        const double r = rng.range(0, 3) == 0 ? 1.5 : 0.9;
        p.drawEllipse(QPointF(x, y), r, r);
    }
    // moon
    QPainterPath moon, bite;
    moon.addEllipse(QPointF(640, 60), 26, 26);
    bite.addEllipse(QPointF(652, 50), 23, 23);
    p.setBrush(QColor(255, 240, 170));
    // Cutting an offset circle out of the disc leaves a crescent.
    p.drawPath(moon.subtracted(bite));
    // shelves of a sleeping library on both sides
    for (int side = 0; side < 2; ++side) {
        const double x0 = side == 0 ? 0 : kTitleWidth - 130;
        p.setBrush(QColor(36, 32, 74));
        p.drawRect(QRectF(x0, 150, 130, kTitleHeight - 150));
        for (int row = 0; row < 4; ++row) {
            const double bottom = 215 + row * 66;
            double x = x0 + 8;
            while (x < x0 + 120) {
                const double w = rng.range(7, 13), h = rng.range(34, 52);
                // Books have random widths, so a row ends when the next one would come closer than
                // 8 pixels to the panel's right edge.
                if (x + w > x0 + 122)
                    break;
                const int shade = rng.range(0, 2);
                const QColor c[] = {{70, 50, 110}, {50, 70, 120}, {90, 45, 80}};
                p.setBrush(c[shade]);
                p.drawRect(QRectF(x, bottom - h, w, h));
                x += w + 1.5;
            }
            p.setBrush(QColor(58, 50, 100));
            p.drawRect(QRectF(x0, bottom, 130, 6));
        }
    }
}

// Outline of a leaf turned about the spine: angle 0 lies flat on the right, pi/2 stands upright
// and pi lies flat on the left. The cosine shortens the width, so a 328-wide page at 60 degrees
// ends 164 to the right of the spine. The free edge grows taller by the sine term, about 24 pixels
// at each end for a 404-high page, which gives the impression of depth.
QPolygonF leafQuad(double angle, double width, double top, double bottom)
{
    const double c = std::cos(angle), s = std::sin(angle);
    const double e = 0.07 * (bottom - top) * s; // the lifted edge comes closer
    return QPolygonF({QPointF(kSpine, top), QPointF(kSpine + width * c, top - e),
                      QPointF(kSpine + width * c, bottom + e), QPointF(kSpine, bottom)});
}

// Maps the rectangle (0,0,w,h) of a leaf onto its place on screen.
QTransform leafTransform(double angle, double w, double top, double bottom, const QTransform &base)
{
    QTransform t;
    QTransform::quadToQuad(QPolygonF({QPointF(0, 0), QPointF(w, 0), QPointF(w, bottom - top), QPointF(0, bottom - top)}),
                           leafQuad(angle, w, top, bottom), t);
    // In Qt's order the left matrix applies first: the leaf is bent into its quad in book
    // coordinates, then scaled and moved with the whole book.
    return t * base;
}

// Draws in the cover's own coordinates, with x = 0 at the spine; the painter's transform puts it
// in place.
void drawCoverOutside(QPainter &p, double w, double h)
{
    QLinearGradient g(0, 0, w, 0);
    g.setColorAt(0, kLeatherDark);
    g.setColorAt(0.06, kLeather);
    g.setColorAt(1, kLeather.darker(110));
    p.setPen(QPen(kLeatherDark, 3));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0, 0, w, h), 10, 10);
    p.setPen(QPen(kGold, 5));
    p.setBrush(Qt::NoBrush);
    // The left margin is wider than the right one, 36 against 26, to leave room for the groove
    // along the spine.
    p.drawRoundedRect(QRectF(36, 26, w - 62, h - 52), 10, 10);
    p.setPen(QPen(kGold, 2));
    p.drawRoundedRect(QRectF(48, 38, w - 86, h - 76), 6, 6);
    QPainterPath star;
    const QPointF c(w / 2 + 12, h / 2);
    // Ten points 36 degrees apart alternate between radius 80 and 34, starting straight up, which
    // gives a five-pointed star.
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = (i % 2) ? 34 : 80;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(150, 90, 20), 4));
    p.setBrush(QColor(255, 205, 60));
    p.drawPath(star);
    p.setPen(QPen(kLeatherDark, 6));
    p.drawLine(QPointF(16, 4), QPointF(16, h - 4));
}

void drawPageBlockEdges(QPainter &p, const QRectF &r, bool left)
{
    // a few page edges peeking out beneath the top page
    p.setPen(QPen(kPageEdge.darker(108), 1));
    p.setBrush(kPageEdge);
    // Goes from the farthest edge to the nearest, so each overlaps the one before and leaves a
    // thin strip of it visible. The offsets shrink from 6 across and 4.8 down to 2 across and 1.6
    // down.
    for (int i = 3; i >= 1; --i) {
        const double dx = left ? -2.0 * i : 2.0 * i;
        p.drawRect(r.translated(dx, 1.6 * i));
    }
}

void drawCornerOrnament(QPainter &p, QPointF corner, double sx, double sy, double arm = 44)
{
    p.save();
    p.translate(corner);
    // Factors of -1 mirror the ornament, so one drawing serves all four corners with its arms
    // pointing into the page.
    p.scale(sx, sy);
    p.setPen(QPen(QColor(200, 140, 90), 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(0, 0), QPointF(44, 0));
    p.drawLine(QPointF(0, 0), QPointF(0, arm));
    p.setPen(QPen(QColor(200, 140, 90), 1));
    p.drawLine(QPointF(6, 6), QPointF(30, 6));
    p.drawLine(QPointF(6, 6), QPointF(6, arm * 0.68));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 120, 90));
    p.drawPolygon(QPolygonF({QPointF(12, 7), QPointF(17, 12), QPointF(12, 17), QPointF(7, 12)}));
    p.restore();
}

void drawPage(QPainter &p, const QRectF &r, bool left)
{
    p.setPen(Qt::NoPen);
    p.setBrush(pageColour());
    p.drawRect(r);
    // gutter shadow close to the spine (outside the writing area)
    QLinearGradient g(left ? r.right() - 16 : r.left() + 6, 0, left ? r.right() : r.left(), 0);
    g.setColorAt(0, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(120, 60, 20, 90));
    p.setBrush(g);
    p.drawRect(left ? QRectF(r.right() - 16, r.top(), 16, r.height()) : QRectF(r.left(), r.top(), 6, r.height()));
    const double in = 12;
    if (left) {
        drawCornerOrnament(p, r.topLeft() + QPointF(in, in), 1, 1);
        drawCornerOrnament(p, r.bottomLeft() + QPointF(in, -in + 4), 1, -1);
        drawCornerOrnament(p, r.topRight() + QPointF(-in - 8, in), -1, 1);
        // The bottom corner next to the spine gets a shorter upright arm, as does its counterpart
        // on the right page.
        drawCornerOrnament(p, r.bottomRight() + QPointF(-in - 8, -in + 4), -1, -1, 14);
    } else {
        drawCornerOrnament(p, r.topLeft() + QPointF(in + 2, in), 1, 1);
        drawCornerOrnament(p, r.bottomLeft() + QPointF(in + 2, -in + 4), 1, -1, 14);
        drawCornerOrnament(p, r.topRight() + QPointF(-in, in), -1, 1);
        drawCornerOrnament(p, r.bottomRight() + QPointF(-in, -in + 4), -1, -1);
    }
}

void drawOpenSpread(QPainter &p)
{
    // leather cover behind both pages
    p.setPen(QPen(kLeatherDark, 3));
    p.setBrush(kLeather);
    p.drawRoundedRect(QRectF(kSpine - kPageW - kRim, kTop - kRim, 2 * (kPageW + kRim), kBottom - kTop + 2 * kRim), 10, 10);
    const QRectF left(kSpine - kPageW, kTop, kPageW, kBottom - kTop);
    const QRectF right(kSpine, kTop, kPageW, kBottom - kTop);
    drawPageBlockEdges(p, left, true);
    drawPageBlockEdges(p, right, false);
    drawPage(p, left, true);
    drawPage(p, right, false);
    p.setPen(QPen(QColor(150, 90, 50), 1.5));
    p.drawLine(QPointF(kSpine, kTop), QPointF(kSpine, kBottom));
}

// Eases in and out with zero slope at both ends: 0.25 gives about 0.16, 0.5 stays 0.5 and 1 stays
// 1.
double smooth(double t) { return t * t * (3 - 2 * t); }

} // namespace

QImage drawTitleFrame(int frame)
{
    QImage img(kTitleWidth, kTitleHeight, QImage::Format_RGB32);
    QPainter p(&img);
    prepare(p);
    // The image starts with undefined pixels; this fills all of it, so it has to come first.
    drawNight(p);
    if (frame >= kTitleFrames) {
        drawOpenSpread(p);
        return img;
    }
    // Frames count from 1, so the first has t = 0 and shows the closed book. The value 1 is not
    // reached here because the last frame has already returned above.
    const double t = (frame - 1) / double(kTitleFrames - 1);
    const double open = smooth(t);
    const double scale = 0.6 + 0.4 * open;
    const double angle = M_PI * open;
    // glow of the opening book
    QRadialGradient glow(QPointF(kTitleWidth / 2.0, kTitleHeight / 2.0), 330);
    glow.setColorAt(0, QColor(255, 220, 120, int(110 * open)));
    glow.setColorAt(1, QColor(255, 220, 120, 0));
    p.fillRect(img.rect(), glow);

    QTransform base;
    base.translate(kTitleWidth / 2.0, kTitleHeight / 2.0);
    base.scale(scale, scale);
    // Qt applies the latest call first, so points are shifted, then scaled about the middle of the
    // picture. A closed book lies wholly to the right of the spine; the shift of half a page, 164,
    // centres it and shrinks to nothing as the book opens. Together with the scale reaching 1,
    // this leads into the untransformed last frame without a jump.
    base.translate(-kTitleWidth / 2.0 - kPageW / 2 * (1 - open), -kTitleHeight / 2.0);
    p.setTransform(base);

    const double coverW = kPageW + kRim, coverTop = kTop - kRim, coverBottom = kBottom + kRim;
    // back cover and right page block stay put
    p.setPen(QPen(kLeatherDark, 3));
    p.setBrush(kLeather);
    p.drawRoundedRect(QRectF(kSpine - 4, coverTop, coverW + 4, coverBottom - coverTop), 10, 10);
    const QRectF right(kSpine, kTop, kPageW, kBottom - kTop);
    drawPageBlockEdges(p, right, false);
    drawPage(p, right, false);

    // loose pages follow the cover a little behind it
    struct Leaf {
        double angle;
        bool cover;
    };
    std::vector<Leaf> leaves = {{angle, true}};
    for (int i = 1; i <= 4; ++i) {
        const double delay = 0.07 * i;
        // Each page starts later, by 0.07 to 0.28, but the division stretches its motion so that
        // all arrive at t = 1. At t = 0.64 the fourth page is upright while the cover is already
        // at about 127 degrees. Without the clamp, pages would turn backwards before their start.
        leaves.push_back({M_PI * smooth(std::clamp((t - delay) / (1.0 - delay), 0.0, 1.0)), false});
    }
    auto onLeft = [](const Leaf &l) { return l.angle > M_PI / 2; };
    // Painting order: the left side first, then the right, and within a side from the flattest
    // leaf to the steepest. The cover leads the turn, so it ends up on top while on the right and
    // beneath the pages once on the left.
    std::sort(leaves.begin(), leaves.end(), [&](const Leaf &a, const Leaf &b) {
        if (onLeft(a) != onLeft(b))
            return onLeft(a);
        return onLeft(a) ? a.angle > b.angle : a.angle < b.angle;
    });
    for (const Leaf &leaf : leaves) {
        if (!leaf.cover) {
            // A page lifted less than about 3 degrees still lies on the right page drawn above, so
            // it is left out.
            if (leaf.angle < 0.05)
                continue;
            // setTransform replaces the current matrix, so every leaf has to bring the base
            // transform along.
            p.setTransform(leafTransform(leaf.angle, kPageW, kTop, kBottom, base));
            p.setPen(QPen(kPageEdge.darker(115), 1.5));
            p.setBrush(onLeft(leaf) ? pageColour() : pageColour().darker(104));
            p.drawRect(QRectF(0, 0, kPageW, kBottom - kTop));
            continue;
        }
        p.setTransform(leafTransform(leaf.angle, coverW, coverTop, coverBottom, base));
        // Past the upright position the cover shows its inside: plain leather with a page-coloured
        // lining.
        if (!onLeft(leaf)) {
            drawCoverOutside(p, coverW, coverBottom - coverTop);
        } else {
            p.setPen(QPen(kLeatherDark, 3));
            p.setBrush(kLeather);
            p.drawRoundedRect(QRectF(0, 0, coverW, coverBottom - coverTop), 10, 10);
            p.setPen(Qt::NoPen);
            p.setBrush(pageColour());
            // The cover starts kRim above the pages, so this offset lines the lining up with them;
            // its narrower width leaves the same rim at the outer edge.
            p.drawRect(QRectF(0, kRim, kPageW, kBottom - kTop));
        }
    }
    return img;
}

QImage drawSign()
{
    const QColor border(112, 62, 26);
    QImage img(kSignWidth, kSignHeight, QImage::Format_RGB32);
    img.fill(border); // the left columns stay this plain colour: they leave the slide-in streak
    QPainter p(&img);
    prepare(p);
    const QRectF board(7, 7, kSignWidth - 14, kSignHeight - 14);
    QLinearGradient wood(0, board.top(), 0, board.bottom());
    wood.setColorAt(0, QColor(238, 178, 96));
    wood.setColorAt(1, QColor(206, 138, 64));
    p.setPen(Qt::NoPen);
    p.setBrush(wood);
    p.drawRoundedRect(board, 6, 6);
    Rng rng(0x516e);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 9; ++i) {
        p.setPen(QPen(QColor(170, 105, 45, 110), 1.2));
        QPainterPath grain;
        // Grain lines lie 11 pixels apart with up to 2 pixels of random shift; adding i to the
        // sine's angle below keeps their waves out of step.
        const double y = 14 + i * 11 + rng.range(-2, 2);
        grain.moveTo(board.left() + 4, y);
        for (double x = board.left() + 4; x < board.right() - 4; x += 12)
            grain.lineTo(x, y + 1.6 * std::sin(x * 0.05 + i));
        p.drawPath(grain);
    }
    p.setPen(QPen(QColor(150, 90, 40), 1.5));
    p.drawLine(QPointF(board.left() + 2, kSignHeight / 2.0), QPointF(board.right() - 2, kSignHeight / 2.0));
    // nails
    for (QPointF n : {QPointF(17, 17), QPointF(kSignWidth - 17, 17), QPointF(17, kSignHeight - 17),
                      QPointF(kSignWidth - 17, kSignHeight - 17)}) {
        p.setPen(QPen(QColor(80, 70, 60), 1));
        p.setBrush(QColor(200, 200, 205));
        p.drawEllipse(n, 3.6, 3.6);
    }
    // the name, each letter in its own bright colour
    QFont font("Liberation Sans");
    font.setBold(true);
    font.setPixelSize(64);
    const QString word = "Folianto";
    QFontMetricsF fm(font);
    // Glyph widths depend on the font actually found, so the size is reduced pixel by pixel until
    // the word fits into 238 pixels.
    while (fm.horizontalAdvance(word) > 238) {
        font.setPixelSize(font.pixelSize() - 1);
        fm = QFontMetricsF(font);
    }
    const QColor colours[] = {{235, 40, 40}, {255, 140, 20}, {255, 215, 30}, {70, 200, 60},
                              {40, 150, 240}, {150, 80, 230}, {240, 80, 180}, {30, 200, 200}};
    double x = (kSignWidth - fm.horizontalAdvance(word)) / 2.0;
    // Centres the box from ascent to descent: with an ascent of 50 and a descent of 14 the
    // baseline lies 18 below the middle.
    const double baseline = kSignHeight / 2.0 + (fm.ascent() - fm.descent()) / 2.0;
    for (int i = 0; i < word.size(); ++i) {
        QPainterPath glyph;
        glyph.addText(QPointF(x, baseline + ((i % 2) ? 2 : -2)), font, word.mid(i, 1));
        // Three passes over one outline. A pen is centred on the path, so the brown reaches 3
        // pixels outwards and the white covers the inner 1.2 of that; the fill comes last and
        // hides the inner halves of both strokes.
        p.setPen(QPen(QColor(70, 30, 10), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(glyph);
        p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(glyph);
        p.setPen(Qt::NoPen);
        // There is one colour for each of the eight letters, so a longer word needs more entries.
        p.setBrush(colours[i]);
        p.drawPath(glyph);
        x += fm.horizontalAdvance(word.mid(i, 1));
    }
    return img;
}
