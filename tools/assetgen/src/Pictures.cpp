#include "Pictures.h"

#include "Figures.h"
#include "Output.h"
#include "Title.h"

#include <QPainter>

#include <functional>

namespace {

using Draw = std::function<void(QPainter &)>;

QImage layer(int w, int h, const Draw &draw)
{
    QImage img = newLayer(w, h);
    QPainter p(&img);
    prepare(p);
    draw(p);
    p.end();
    return img;
}

QImage strip(int w, int h, const std::vector<Draw> &frames)
{
    QImage img = newLayer(w * static_cast<int>(frames.size()), h);
    QPainter p(&img);
    for (size_t i = 0; i < frames.size(); ++i) {
        p.save();
        p.setClipRect(QRect(static_cast<int>(i) * w, 0, w, h));
        p.translate(static_cast<double>(i) * w, 0);
        prepare(p);
        frames[i](p);
        p.restore();
    }
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

QImage onKey(int w, int h, QColor key, const Draw &draw) { return flattenOnKey(layer(w, h, draw), key); }

const QColor kWhite(255, 255, 255);
const QColor kGreen(0, 160, 0);
const QColor kYellow(255, 255, 0);
const QColor kRed(230, 0, 0);

} // namespace

std::vector<Picture> spritePictures()
{
    const Look pello = pelloLook();
    const Look visitor = visitorLook();
    auto yellowSquare = [](QPainter &p) { p.fillRect(QRect(0, 0, 34, 34), QColor(255, 255, 0)); };
    // the small figure from behind is the hero at half size, with a bolder line
    auto smallFromBehind = [pello](QPainter &p) {
        p.scale(0.5, 0.5);
        drawHero(p, View::Back, pello, 2.4);
    };
    std::vector<Picture> out;
    out.push_back({"sprites/ImageList1.png",
                   strip(34, 34,
                         {[=](QPainter &p) { drawBust(p, View::Front, visitor); },
                          [=](QPainter &p) { drawBust(p, View::Left, visitor); },
                          [=](QPainter &p) { drawBust(p, View::Right, visitor); }, smallFromBehind, drawWorm,
                          [](QPainter &p) {
                              p.setPen(QPen(QColor(225, 0, 0), 2));
                              p.setBrush(Qt::NoBrush);
                              p.setRenderHint(QPainter::Antialiasing, false);
                              p.drawRect(QRectF(1, 1, 31, 31));
                          },
                          [](QPainter &p) { drawChip(p, true); }, [](QPainter &p) { drawChip(p, false); },
                          drawScrewdriver, yellowSquare, yellowSquare}),
                   true, 34});
    out.push_back({"sprites/ImageList2.png", strip(130, 100, {drawShelf, drawShelfMark}), true, 130});
    out.push_back({"sprites/ImageList3.png",
                   strip(100, 100, {[](QPainter &p) { drawComputer(p, true); },
                                    [](QPainter &p) { drawComputer(p, false); }}),
                   true, 100});
    out.push_back({"sprites/ImageList4.png",
                   strip(68, 68,
                         {drawRat, [=](QPainter &p) { drawHero(p, View::Front, pello); },
                          [=](QPainter &p) { drawHero(p, View::Left, pello); },
                          [=](QPainter &p) { drawHero(p, View::Right, pello); },
                          [=](QPainter &p) { drawHero(p, View::Back, pello); }}),
                   true, 68});

    auto bmp = [&out](const QString &name, QImage img) { out.push_back({"pictures/" + name, std::move(img), false, 0}); };
    bmp("Image13.bmp", onKey(54, 75, kGreen, drawClosedBook));
    bmp("Image18.bmp", onKey(54, 75, kGreen, drawClosedBook));
    bmp("Image14.bmp", onKey(56, 75, kWhite, drawDoor));
    bmp("Image16.bmp", onKey(68, 68, kWhite, [=](QPainter &p) { drawHero(p, View::Front, pello); }));
    bmp("Image19.bmp", onKey(130, 100, kWhite, drawShelf));
    bmp("Image20.bmp", onKey(68, 68, kYellow, drawRat));
    bmp("Image21.bmp", onKey(34, 34, kWhite, drawWorm));
    bmp("Image22.bmp", onKey(100, 100, kRed, [](QPainter &p) { drawComputer(p, true); }));
    bmp("Image23.bmp", onKey(34, 34, kWhite, [](QPainter &p) { drawChip(p, true); }));
    bmp("Image24.bmp", onKey(34, 34, kWhite, drawScrewdriver));
    bmp("Image25.bmp", onKey(54, 75, kWhite, drawClosedBook));
    QImage map(72, 68, QImage::Format_RGB32);
    {
        QPainter p(&map);
        drawMap(p);
    }
    bmp("Image26.bmp", map);
    bmp("Image27.bmp", onKey(56, 75, kWhite, drawDoor));
    bmp("Image28.bmp", onKey(36, 36, kWhite, drawGear));
    bmp("Image29.bmp", onKey(32, 32, kWhite, drawSpeaker));
    return out;
}

std::vector<Picture> iconPictures()
{
    std::vector<Picture> out;
    for (int size : kIconSizes) {
        const double scale = size / 64.0;
        QImage image = layer(size, size, [scale](QPainter &p) {
            p.scale(scale, scale);
            drawIcon(p);
        });
        out.push_back({QString("icons/folianto-%1.png").arg(size), image.convertToFormat(QImage::Format_ARGB32), true,
                       size});
    }
    return out;
}

std::vector<Picture> runPictures()
{
    return {
        {"leer.bmp", onKey(34, 34, kWhite, drawEmptySlot), false, 0},
        {"chip1.bmp", onKey(34, 34, kWhite, [](QPainter &p) { drawChip(p, true); }), false, 0},
        {"zieher.bmp", onKey(34, 34, kWhite, drawScrewdriver), false, 0},
        {"deck0.bmp", onKey(54, 75, kGreen, drawClosedBook), false, 0},
        {"offen2.bmp", onKey(54, 75, kGreen, drawOpenBook), false, 0},
        {"schiben.bmp", drawSign(), false, 0},
    };
}
