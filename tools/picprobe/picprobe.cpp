// picprobe: looks into a picture file (PNG, PPM ...) for the tests of the real game.
//   picprobe size FILE   prints "width height"
//   picprobe count FILE X Y W H RRGGBB TOLERANCE
//                        prints how many pixels of that part lie within TOLERANCE
//                        (per channel) of the colour RRGGBB
//   picprobe box FILE X Y W H RRGGBB TOLERANCE
//                        prints "x y width height" of the smallest rectangle holding
//                        every such pixel of that part, or "none"
//   picprobe hash FILE X Y W H
//                        prints a hash of that part's pixels: two pictures of the
//                        same part print the same hash only if it looks the same
//   picprobe letters FILE X Y W H FACTOR OUT
//                        writes that part for a reader of letters (OCR) into OUT:
//                        FACTOR times larger, each pixel black where it stands out
//                        from the part's ground (its most common colour), else white
//   picprobe uneven FILE AREA_X AREA_Y SCALE GX GY GW GH
//                        for a game drawn at SCALE with its corner at AREA_X,
//                        AREA_Y of the screen: prints how many screen pixels of
//                        the game's part GX GY GW GH do not show the colour of
//                        the game pixel they lie in (the screen pixel at its
//                        middle). Each pixel of a picture drawn at the game's
//                        pixels shows as one even block; a screen row or column
//                        left behind by a repaint breaks that
//   picprobe --help      tells these commands
// Exit code 1 when the file cannot be read, 2 on a wrong command line.

#include <QHash>
#include <QImage>
#include <QRect>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/ProbeCommandLine.h"

namespace {

bool near(QRgb pixel, QRgb colour, int tolerance) {
    return std::abs(qRed(pixel) - qRed(colour)) <= tolerance && std::abs(qGreen(pixel) - qGreen(colour)) <= tolerance &&
           std::abs(qBlue(pixel) - qBlue(colour)) <= tolerance;
}

// Calls `hit` for each pixel of `part` of `picture` near `colour`.
template <class Hit>
void scan(const QImage& picture, const QRect& part, QRgb colour, int tolerance, Hit hit) {
    const QRect area = part.intersected(picture.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            if (near(row[x], colour, tolerance)) hit(x, y);
    }
}

// The most common colour of the picture.
QRgb groundOf(const QImage& picture) {
    QHash<QRgb, int> counts;
    QRgb ground = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (++counts[pixel] > counts.value(ground)) ground = pixel;
        }
    return ground;
}

// Letters black on white, larger: what stands out from the ground by more
// than a third of full brightness in any channel is a letter.
int letters(const QImage& picture, const QRect& part, double factor, const char* out) {
    const QImage cut = picture.copy(part);
    const QRgb ground = groundOf(cut);
    QImage marked(cut.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < cut.height(); ++y)
        for (int x = 0; x < cut.width(); ++x)
            marked.setPixel(x, y, near(cut.pixel(x, y), ground, 85) ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    const QImage larger = marked.scaled(marked.size() * factor, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!larger.save(QString::fromLocal8Bit(out))) {
        std::fprintf(stderr, "picprobe: cannot write %s\n", out);
        return 1;
    }
    return 0;
}

const char* const kUsage =
    "Usage: picprobe size FILE\n"
    "       picprobe count FILE X Y W H RRGGBB TOLERANCE\n"
    "       picprobe box FILE X Y W H RRGGBB TOLERANCE\n"
    "       picprobe hash FILE X Y W H\n"
    "       picprobe letters FILE X Y W H FACTOR OUT\n"
    "       picprobe uneven FILE AREA_X AREA_Y SCALE GX GY GW GH\n"
    "Looks into a picture file (PNG, PPM ...) for the tests of the real game.\n"
    "\n"
    "  size      prints \"width height\"\n"
    "  count     prints how many pixels of the part X Y W H lie within TOLERANCE\n"
    "            (per channel) of the colour RRGGBB\n"
    "  box       prints \"x y width height\" of the smallest rectangle holding every\n"
    "            such pixel of the part, or \"none\"\n"
    "  hash      prints a hash of the part's pixels (the same only if it looks the same)\n"
    "  letters   writes the part for a reader of letters (OCR) into OUT, FACTOR times\n"
    "            larger, black where it stands out from the part's ground, else white\n"
    "  uneven    for a game drawn at SCALE with its corner at AREA_X, AREA_Y: prints how\n"
    "            many screen pixels of the game's part GX GY GW GH do not show the colour\n"
    "            of the game pixel they lie in (a stale screen row or column does not)\n"
    "  --help    show this text\n"
    "Exit code 1 when the file cannot be read, 2 on a wrong command line.\n";

// The arguments each command takes after its name, the file among them.
constexpr probe::Command kCommands[] = {{"size", 1}, {"count", 7}, {"box", 7}, {"hash", 5}, {"letters", 7}, {"uneven", 8}};

// The game pixel that screen pixel `screen` shows, as the game draws it:
// the one under the screen pixel's middle, the earlier one on an edge.
int gamePixel(int screen, double corner, double scale) { return int(std::ceil((screen + 0.5 - corner) / scale)) - 1; }

long uneven(const QImage& picture, QPointF corner, double scale, const QRect& part) {
    long off = 0;
    const auto firstScreen = [&](double corner, int game) { return int(std::floor(corner + game * scale - 0.5)) + 1; };
    const int top = firstScreen(corner.y(), part.top()), bottom = firstScreen(corner.y(), part.bottom() + 1) - 1;
    const int left = firstScreen(corner.x(), part.left()), right = firstScreen(corner.x(), part.right() + 1) - 1;
    for (int y = std::max(top, 0); y <= std::min(bottom, picture.height() - 1); ++y) {
        const int middleY = int(std::floor(corner.y() + (gamePixel(y, corner.y(), scale) + 0.5) * scale));
        if (middleY < 0 || middleY >= picture.height()) continue;
        for (int x = std::max(left, 0); x <= std::min(right, picture.width() - 1); ++x) {
            const int middleX = int(std::floor(corner.x() + (gamePixel(x, corner.x(), scale) + 0.5) * scale));
            if (middleX < 0 || middleX >= picture.width()) continue;
            off += picture.pixel(x, y) != picture.pixel(middleX, middleY);
        }
    }
    return off;
}

}  // namespace

int main(int argc, char** argv) {
    const probe::Judgement judged = probe::judge({"picprobe", kUsage, kCommands}, argc, argv);
    if (judged.exitCode) return *judged.exitCode;
    const QImage picture = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    if (picture.isNull()) {
        std::fprintf(stderr, "picprobe: cannot read %s\n", argv[2]);
        return 1;
    }
    if (std::strcmp(argv[1], "size") == 0 && argc == 3) {
        std::printf("%d %d\n", picture.width(), picture.height());
        return 0;
    }
    if (std::strcmp(argv[1], "hash") == 0 && argc == 7) {
        const QRect part = QRect(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]))
                               .intersected(picture.rect());
        const QImage cut = picture.copy(part);
        std::printf("%016llx\n", static_cast<unsigned long long>(qHashBits(cut.constBits(), size_t(cut.sizeInBytes()))));
        return 0;
    }
    if (std::strcmp(argv[1], "uneven") == 0) {
        const QRect part(std::atoi(argv[6]), std::atoi(argv[7]), std::atoi(argv[8]), std::atoi(argv[9]));
        std::printf("%ld\n", uneven(picture, QPointF(std::atof(argv[3]), std::atof(argv[4])), std::atof(argv[5]), part));
        return 0;
    }
    if (std::strcmp(argv[1], "letters") == 0 && argc == 9) {
        const QRect part(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]));
        return letters(picture, part.intersected(picture.rect()), std::atof(argv[7]), argv[8]);
    }
    const QRect part(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]));
    const QRgb colour = QRgb(std::strtoul(argv[7], nullptr, 16)) | 0xff000000u;
    const int tolerance = std::atoi(argv[8]);
    if (std::strcmp(argv[1], "count") == 0) {
        long hits = 0;
        scan(picture, part, colour, tolerance, [&](int, int) { ++hits; });
        std::printf("%ld\n", hits);
    } else {
        QRect box;
        scan(picture, part, colour, tolerance, [&](int x, int y) { box |= QRect(x, y, 1, 1); });
        if (box.isEmpty())
            std::printf("none\n");
        else
            std::printf("%d %d %d %d\n", box.x(), box.y(), box.width(), box.height());
    }
    return 0;
}
