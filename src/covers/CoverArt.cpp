#include "covers/CoverArt.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace folianto {

namespace {

// The title plate: 45 x 24 pixels, its text kept 1.5 pixels off each side.
constexpr double kPlateWidth = 45;
constexpr double kPlateHeight = 24;
constexpr double kTitleWidth = kPlateWidth - 3;
constexpr int kLargestTitlePixels = 10;
constexpr int kSmallestTitlePixels = 7;
// A further language's title may narrow its letters to this share of their
// width before it takes a smaller size: a long word ("Caterpillar") stays
// readable larger when slightly narrower.
constexpr int kNarrowestStretch = 85;

void prepare(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// The words of `line` on as many lines as `width` needs; nothing when one
// word alone is wider.
std::optional<std::vector<QString>> wrapWords(const QString &line, const QFontMetricsF &fm, double width)
{
    std::vector<QString> lines;
    QString current;
    for (const QString &word : line.split(' ', Qt::SkipEmptyParts)) {
        if (fm.horizontalAdvance(word) > width)
            return std::nullopt;
        const QString longer = current.isEmpty() ? word : current + ' ' + word;
        if (fm.horizontalAdvance(longer) <= width) {
            current = longer;
        } else {
            lines.push_back(current);
            current = word;
        }
    }
    if (!current.isEmpty())
        lines.push_back(current);
    return lines;
}

QColor baseColour(int c)
{
    static const int hues[12] = {0, 28, 52, 95, 135, 168, 192, 215, 242, 275, 305, 335};
    const int hue = hues[c % 12];
    return c < 12 ? QColor::fromHsv(hue, 165, 250) : QColor::fromHsv(hue, 225, 150);
}

void star(QPainterPath &path, QPointF c, double r1, double r2, int points)
{
    for (int i = 0; i < 2 * points; ++i) {
        const double a = -M_PI / 2 + i * M_PI / points;
        const double r = (i % 2) ? r2 : r1;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
}

// Emblem inside a circle of radius r around the painter's origin.
void drawEmblem(QPainter &p, int kind, double r)
{
    const QColor ink(40, 30, 40);
    const double s = r / 10.0; // emblems are designed for radius 10
    p.save();
    p.scale(s, s);
    QPen pen(ink, 1.1);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    QPainterPath path;
    auto fill = [&](QColor c) {
        p.setBrush(c);
        p.drawPath(path);
        path = QPainterPath();
    };
    switch (kind) {
    case 0: // star
        star(path, {0, 0.5}, 8.5, 3.6, 5);
        fill(QColor(255, 205, 30));
        break;
    case 1: // heart
        path.moveTo(0, 7.5);
        path.cubicTo(-11, -1, -5, -10, 0, -3.5);
        path.cubicTo(5, -10, 11, -1, 0, 7.5);
        fill(QColor(235, 35, 60));
        break;
    case 2: { // moon
        QPainterPath a, b;
        a.addEllipse(QPointF(0, 0), 7.5, 7.5);
        b.addEllipse(QPointF(4, -2.5), 6.5, 6.5);
        path = a.subtracted(b);
        fill(QColor(255, 225, 80));
        break;
    }
    case 3: // sun
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            p.setPen(QPen(QColor(240, 140, 0), 1.8, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(6.5 * std::cos(a), 6.5 * std::sin(a)), QPointF(8.8 * std::cos(a), 8.8 * std::sin(a)));
        }
        p.setPen(pen);
        path.addEllipse(QPointF(0, 0), 4.8, 4.8);
        fill(QColor(255, 200, 20));
        break;
    case 4: // fish
        path.moveTo(-7, 0);
        path.cubicTo(-3, -6, 4, -6, 6, 0);
        path.cubicTo(4, 6, -3, 6, -7, 0);
        path.closeSubpath();
        path.moveTo(5, 0);
        path.lineTo(9, -4);
        path.lineTo(9, 4);
        path.closeSubpath();
        fill(QColor(255, 130, 30));
        p.setBrush(ink);
        p.drawEllipse(QPointF(-3.5, -1), 0.9, 0.9);
        break;
    case 5: // tree
        path.addRect(QRectF(-1.6, 2, 3.2, 6.5));
        fill(QColor(140, 80, 30));
        path.addEllipse(QPointF(0, -2), 6.5, 6);
        fill(QColor(50, 170, 60));
        break;
    case 6: // house
        path.addRect(QRectF(-5.5, -1, 11, 8.5));
        fill(QColor(250, 240, 210));
        path.moveTo(-8, 0);
        path.lineTo(0, -7.5);
        path.lineTo(8, 0);
        path.closeSubpath();
        fill(QColor(220, 50, 40));
        path.addRect(QRectF(-1.6, 2.5, 3.2, 5));
        fill(QColor(60, 120, 220));
        break;
    case 7: // ball
        path.addEllipse(QPointF(0, 0), 7.5, 7.5);
        fill(QColor(60, 130, 240));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255), 1.8));
        p.drawArc(QRectF(-7, -3, 14, 6), 0, 180 * 16);
        p.drawLine(QPointF(0, -7), QPointF(0, 7));
        p.setPen(pen);
        break;
    case 8: // flower
        for (int i = 0; i < 5; ++i) {
            const double a = -M_PI / 2 + i * 2 * M_PI / 5;
            path.addEllipse(QPointF(4.5 * std::cos(a), 4.5 * std::sin(a)), 3.3, 3.3);
        }
        fill(QColor(240, 90, 200));
        path.addEllipse(QPointF(0, 0), 2.6, 2.6);
        fill(QColor(255, 215, 30));
        break;
    case 9: // key
        path.addEllipse(QPointF(-4, 0), 3.8, 3.8);
        path.addRect(QRectF(-0.5, -1.2, 9, 2.4));
        path.addRect(QRectF(5, 1, 1.8, 3));
        path.addRect(QRectF(7.5, 1, 1.8, 3.5));
        path.setFillRule(Qt::WindingFill);
        path = path.simplified();
        fill(QColor(250, 190, 30));
        p.setBrush(QColor(255, 250, 235));
        p.drawEllipse(QPointF(-4, 0), 1.5, 1.5);
        break;
    case 10: // crown
        path.moveTo(-7.5, 5);
        path.lineTo(-8, -5);
        path.lineTo(-4, -0.5);
        path.lineTo(0, -7);
        path.lineTo(4, -0.5);
        path.lineTo(8, -5);
        path.lineTo(7.5, 5);
        path.closeSubpath();
        fill(QColor(255, 200, 20));
        p.setBrush(QColor(230, 30, 60));
        p.drawEllipse(QPointF(0, 2), 1.5, 1.5);
        break;
    case 11: // boat
        path.moveTo(-8, 2);
        path.lineTo(8, 2);
        path.lineTo(5, 7);
        path.lineTo(-5, 7);
        path.closeSubpath();
        fill(QColor(170, 90, 40));
        path.moveTo(0.5, -8);
        path.lineTo(0.5, 0.5);
        path.lineTo(7, 0.5);
        path.closeSubpath();
        fill(QColor(255, 255, 255));
        path.moveTo(-0.5, -6);
        path.lineTo(-0.5, 0.5);
        path.lineTo(-5.5, 0.5);
        path.closeSubpath();
        fill(QColor(240, 60, 50));
        break;
    case 12: // mushroom
        path.addRect(QRectF(-2.2, 0, 4.4, 7));
        fill(QColor(250, 240, 215));
        path.moveTo(-8, 1);
        path.cubicTo(-8, -9, 8, -9, 8, 1);
        path.closeSubpath();
        fill(QColor(230, 40, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(-3.5, -2.5), 1.5, 1.5);
        p.drawEllipse(QPointF(2.5, -4), 1.5, 1.5);
        p.drawEllipse(QPointF(4.5, -0.5), 1.1, 1.1);
        p.setPen(pen);
        break;
    default: // apple
        path.addEllipse(QPointF(-2.3, 1.5), 5, 5.5);
        path.addEllipse(QPointF(2.3, 1.5), 5, 5.5);
        path.setFillRule(Qt::WindingFill);
        path = path.simplified();
        fill(QColor(120, 200, 50));
        path.moveTo(0, -3);
        path.quadTo(4, -9, 7, -6);
        path.quadTo(4, -3, 0, -3);
        fill(QColor(40, 140, 40));
        break;
    }
    p.restore();
}

void drawPattern(QPainter &p, int kind, QColor c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const QRectF area(0, 0, kCoverWidth, kCoverHeight);
    switch (kind) {
    case 0:
        break;
    case 1:
        for (int y = 2; y < kCoverHeight; y += 8)
            p.drawRect(QRectF(0, y, kCoverWidth, 4));
        break;
    case 2:
        for (int x = 6; x < kCoverWidth; x += 8)
            p.drawRect(QRectF(x, 0, 4, kCoverHeight));
        break;
    case 3:
        p.save();
        p.rotate(-35);
        for (int x = -60; x < 80; x += 10)
            p.drawRect(QRectF(x, -20, 5, 140));
        p.restore();
        break;
    case 4:
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 8; ++x)
                p.drawEllipse(QPointF(6 + x * 8 + (y % 2) * 4, 4 + y * 7), 2.4, 2.4);
        break;
    case 5:
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 8; ++x)
                if ((x + y) % 2 == 0)
                    p.drawRect(QRectF(4 + x * 7, y * 7, 7, 7));
        break;
    case 6: {
        QPainterPath frame;
        frame.addRect(QRectF(6, 3, 45, 69));
        frame.addRect(QRectF(11, 8, 35, 59));
        p.drawPath(frame);
        break;
    }
    case 7:
        p.save();
        p.translate(27, 37);
        p.rotate(-55);
        p.drawRect(QRectF(-60, -9, 120, 18));
        p.restore();
        break;
    case 8: {
        QPen wave(c, 3.2);
        p.setPen(wave);
        p.setBrush(Qt::NoBrush);
        for (int y = 5; y < kCoverHeight + 5; y += 9) {
            QPainterPath path;
            path.moveTo(0, y);
            for (int x = 0; x <= kCoverWidth; x += 2)
                path.lineTo(x, y + 2.5 * std::sin(x * 0.35));
            p.drawPath(path);
        }
        break;
    }
    default: // two-tone: the lower half in the second colour
        p.drawRect(QRectF(0, 38, kCoverWidth, kCoverHeight - 38));
        p.setPen(QPen(c.darker(130), 2));
        p.drawLine(QPointF(0, 38), QPointF(kCoverWidth, 38));
        break;
    }
    (void)area;
}

const QColor kTints[4] = {{255, 250, 232}, {255, 238, 140}, {200, 230, 255}, {255, 212, 225}};

void drawMedallion(QPainter &p, QPointF at, double r, int emblem, QColor tint)
{
    p.setPen(QPen(QColor(40, 30, 40), 1.2));
    p.setBrush(tint);
    p.drawEllipse(at, r, r);
    p.save();
    p.translate(at);
    drawEmblem(p, emblem, r * 0.92);
    p.restore();
}

void drawTitleText(QPainter &p, const QRectF &plate, const TitleLayout &title)
{
    p.setFont(titleFont(title.pixels, title.stretch));
    p.setPen(QColor(25, 25, 70));
    // Each line centred in its share of the plate's height.
    const int count = static_cast<int>(title.lines.size());
    const double share = plate.height() / count;
    for (int i = 0; i < count; ++i) {
        const double top = plate.y() + i * share + (i == 0 ? 0.5 : -0.5);
        p.drawText(QRectF(plate.x(), top, plate.width(), share), Qt::AlignCenter, title.lines[i]);
    }
}

void drawTitlePlate(QPainter &p, const QRectF &plate, const TitleLayout &title, QColor tint)
{
    p.setPen(QPen(QColor(40, 30, 40), 1.0));
    p.setBrush(tint);
    p.drawRoundedRect(plate, 3, 3);
    drawTitleText(p, plate, title);
}

// Where book `n`'s title plate stands on its cover.
QRectF plateOf(const CoverDesign &d)
{
    switch (d.layout) {
    case 0: return QRectF(5.5, 5.5, kPlateWidth, kPlateHeight);
    case 1: return QRectF(5.5, 44.5, kPlateWidth, kPlateHeight);
    default: return QRectF(5.5, 27.5, kPlateWidth, kPlateHeight);
    }
}

} // namespace

QColor coverRim() { return QColor(34, 22, 18); }

QFont titleFont(int pixels, int stretch)
{
    QFont font("Liberation Sans");
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setPixelSize(pixels);
    if (stretch != 100)
        font.setStretch(stretch);
    return font;
}

namespace {

std::optional<TitleLayout> layOutTitleIn(const QString &title, int pixels, int stretch)
{
    const QFontMetricsF fm(titleFont(pixels, stretch));
    TitleLayout layout{pixels, stretch, {}};
    for (const QString &given : title.split('\n')) {
        const auto wrapped = wrapWords(given, fm, kTitleWidth);
        if (!wrapped)
            return std::nullopt;
        layout.lines.insert(layout.lines.end(), wrapped->begin(), wrapped->end());
    }
    if (layout.lines.empty() || layout.lines.size() * fm.height() > kPlateHeight)
        return std::nullopt;
    return layout;
}

} // namespace

std::optional<TitleLayout> layOutTitle(const QString &title, TitleFit fit)
{
    for (int pixels = kLargestTitlePixels; pixels >= kSmallestTitlePixels; --pixels) {
        if (auto layout = layOutTitleIn(title, pixels, 100))
            return layout;
        if (fit == TitleFit::Narrowed)
            if (auto layout = layOutTitleIn(title, pixels, kNarrowestStretch))
                return layout;
    }
    return std::nullopt;
}

CoverDesign coverDesign(int n)
{
    const int i = n - 1;
    // 24 colours x 10 patterns x 3 layouts = 720 looks; stepping through them
    // with a stride coprime to 720 gives every book its own look and keeps
    // neighbouring books far apart in colour.
    const int combo = (i * 263) % 720;
    CoverDesign d;
    d.colour = (combo % 24 * 7) % 24;
    d.pattern = (combo / 24) % 10;
    d.layout = combo / 240;
    d.emblem = (i * 5 + i / 14) % 14;
    d.tint = d.pattern % 4;
    return d;
}

QImage drawCover(int n, const TitleLayout &title)
{
    const CoverDesign d = coverDesign(n);
    QImage img(kCoverWidth, kCoverHeight, QImage::Format_RGB32);
    const QColor base = baseColour(d.colour);
    const bool light = d.colour < 12;
    img.fill(base);
    QPainter p(&img);
    prepare(p);
    drawPattern(p, d.pattern, light ? base.darker(128) : base.lighter(145));
    // spine shading on the left like a real book
    QLinearGradient spine(0, 0, 9, 0);
    spine.setColorAt(0, QColor(0, 0, 0, 110));
    spine.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(0, 0, 9, kCoverHeight), spine);
    p.setPen(QPen(QColor(0, 0, 0, 70), 1));
    p.drawLine(QPointF(5.5, 0), QPointF(5.5, kCoverHeight));

    const QColor tint = kTints[d.tint];
    switch (d.layout) {
    case 0:
        drawTitlePlate(p, plateOf(d), title, tint);
        drawMedallion(p, {28.5, 51}, 14, d.emblem, tint);
        break;
    case 1:
        drawMedallion(p, {28.5, 22}, 14, d.emblem, tint);
        drawTitlePlate(p, plateOf(d), title, tint);
        break;
    default:
        drawMedallion(p, {18, 14}, 9.5, d.emblem, tint);
        drawTitlePlate(p, plateOf(d), title, tint);
        drawMedallion(p, {39, 62}, 9.5, d.emblem, tint);
        break;
    }
    p.end();
    // rim: outer pixel is the key colour, inner one a dark shade of the cover
    const QRgb rim = coverRim().rgb();
    const QRgb inner = base.darker(220).rgb();
    for (int y = 0; y < kCoverHeight; ++y)
        for (int x = 0; x < kCoverWidth; ++x) {
            const bool outer = x == 0 || y == 0 || x == kCoverWidth - 1 || y == kCoverHeight - 1;
            const bool second = !outer && (x == 1 || y == 1 || x == kCoverWidth - 2 || y == kCoverHeight - 2);
            if (outer)
                img.setPixel(x, y, rim);
            else if (second || img.pixel(x, y) == rim)
                img.setPixel(x, y, second ? inner : qRgb(qRed(rim), qGreen(rim) + 1, qBlue(rim)));
        }
    return img;
}

void retitleCover(QImage &cover, int n, const TitleLayout &title)
{
    const CoverDesign d = coverDesign(n);
    const QRectF plate = plateOf(d);
    QPainter p(&cover);
    prepare(p);
    // Inside the plate's rim only: the rim stays as the cover was drawn,
    // and the title that stood there goes under the plate's own colour.
    QPainterPath inside;
    inside.addRoundedRect(plate.adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
    p.setClipPath(inside);
    p.fillRect(plate, kTints[d.tint]);
    drawTitleText(p, plate, title);
}

QRect insidePlateRim(int n)
{
    // The rim is a line of one pixel on the plate's edge, which lies on pixel
    // centres: what is inside it starts a pixel further in.
    const QRectF plate = plateOf(coverDesign(n));
    return QRect(int(plate.left()) + 1, int(plate.top()) + 1, int(plate.width()) - 1, int(plate.height()) - 1);
}

}  // namespace folianto
