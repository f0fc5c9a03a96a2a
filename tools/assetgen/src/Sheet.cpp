/*
 * Arranges titled groups of pictures on one contact sheet of fixed width, in two passes. The first
 * works out where each heading and tile goes and so how tall the sheet must be; the second creates
 * the image at that height and paints it. The placed entries point into the caller's sections, so
 * those must stay unchanged until painting is done.
 */
#include "Sheet.h"

#include "Figures.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kSheetWidth = 1500;
constexpr int kGap = 10;
constexpr int kCaption = 14;

void checkerboard(QPainter &p, const QRect &r)
{
    p.save();
    // The 6-pixel squares can stick out past the right and bottom edges, so the clip trims them to
    // the tile.
    p.setClipRect(r);
    for (int y = r.top(); y <= r.bottom(); y += 6)
        for (int x = r.left(); x <= r.right(); x += 6)
            p.fillRect(QRect(x, y, 6, 6), ((x - r.left()) / 6 + (y - r.top()) / 6) % 2 ? QColor(200, 200, 200)
                                                                                        : QColor(245, 245, 245));
    p.restore();
}

} // namespace

QImage composeSheet(const std::vector<std::pair<QString, std::vector<SheetTile>>> &sections)
{
    QFont captionFont("Liberation Sans");
    captionFont.setPixelSize(11);
    QFont headFont("Liberation Sans");
    headFont.setPixelSize(18);
    headFont.setBold(true);
    const QFontMetrics cfm(captionFont);

    // first pass: positions
    struct Placed {
        QRect box;
        const SheetTile *tile;
    };
    std::vector<Placed> placed;
    std::vector<std::pair<int, QString>> headings;
    int y = kGap;
    for (const auto &[title, tiles] : sections) {
        headings.push_back({y, title});
        y += 26;
        int x = kGap, rowHeight = 0;
        for (const SheetTile &t : tiles) {
            const QSize s = (QSizeF(t.image.size()) * t.scale).toSize();
            // A column is as wide as the picture or its caption, whichever is larger, so captions
            // of neighbours do not overlap.
            const int w = std::max(s.width(), cfm.horizontalAdvance(t.caption));
            // Wraps once a tile would pass x = 1490, but not for the first tile of a row. A tile
            // wider than the sheet therefore gets its own row and is cut at the edge, without
            // leaving an empty row above it.
            if (x + w > kSheetWidth - kGap && x > kGap) {
                x = kGap;
                y += rowHeight + kGap;
                rowHeight = 0;
            }
            placed.push_back({QRect(QPoint(x, y), s), &t});
            rowHeight = std::max(rowHeight, s.height() + kCaption);
            x += w + kGap;
        }
        y += rowHeight + 2 * kGap;
    }

    QImage sheet(kSheetWidth, y, QImage::Format_RGB32);
    sheet.fill(QColor(92, 96, 112));
    QPainter p(&sheet);
    prepare(p);
    p.setFont(headFont);
    p.setPen(Qt::white);
    for (const auto &[hy, text] : headings)
        p.drawText(QPoint(kGap, hy + 18), text);
    p.setFont(captionFont);
    for (const Placed &pl : placed) {
        if (pl.tile->image.hasAlphaChannel())
            checkerboard(p, pl.box);
        p.drawImage(pl.box, pl.tile->image);
        p.setPen(QColor(230, 230, 240));
        p.drawText(QPoint(pl.box.left(), pl.box.bottom() + 12), pl.tile->caption);
    }
    return sheet;
}
