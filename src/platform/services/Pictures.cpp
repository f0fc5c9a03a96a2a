#include "platform/services/Pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <cstdio>
#include <optional>

#include "platform/services/Faults.h"
#include "platform/services/WorkingFolder.h"

namespace folianto {

namespace {
// Tells on standard error, once for each file, that a picture could not be
// read: the player sees the game's notice, whoever started it learns which
// file it was.
void tellOnce(const char* what, const QString& fileName) {
    static QSet<QString> told;
    if (told.contains(fileName)) return;
    told.insert(fileName);
    std::fprintf(stderr, "Folianto: picture %s: %s\n", what, qPrintable(fileName));
}
}  // namespace

namespace {

quint32 little32(const uchar* at) {
    return quint32(at[0]) | quint32(at[1]) << 8 | quint32(at[2]) << 16 | quint32(at[3]) << 24;
}
quint16 little16(const uchar* at) {
    return quint16(at[0] | at[1] << 8);
}

// The plain kind of BMP file the game's pictures are (uncompressed, 24 or
// 32 bits a pixel), read straight from its bytes: a new game reads a dozen
// covers, and Qt's general reader takes several times as long for each.
// Nothing for any other file, which Qt's reader then takes.
std::optional<QImage> plainBmp(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > qint64(kMaxPictureMegabytes) * 1024 * 1024) return std::nullopt;
    const QByteArray bytes = file.readAll();
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qint64 size = bytes.size();
    if (size < 54 || data[0] != 'B' || data[1] != 'M') return std::nullopt;
    const quint32 pixelsAt = little32(data + 10);
    const quint32 headerSize = little32(data + 14);
    const qint32 width = qint32(little32(data + 18));
    const qint32 height = qint32(little32(data + 22));
    const quint16 planes = little16(data + 26);
    const quint16 bits = little16(data + 28);
    const quint32 compression = little32(data + 30);
    if (headerSize < 40 || planes != 1 || compression != 0 || (bits != 24 && bits != 32)) return std::nullopt;
    constexpr qint32 kLargest = 8192;
    if (width <= 0 || width > kLargest || height == 0 || height > kLargest || height < -kLargest) return std::nullopt;
    const qint32 rows = height < 0 ? -height : height;
    const qint64 rowBytes = (qint64(bits) * width + 31) / 32 * 4;
    if (pixelsAt < 14 + headerSize || qint64(pixelsAt) + rowBytes * rows > size) return std::nullopt;
    QImage image(width, rows, QImage::Format_RGB32);
    if (image.isNull()) return std::nullopt;
    const int step = bits / 8;
    for (qint32 row = 0; row < rows; ++row) {
        // Bottom-up unless the height is negative.
        const uchar* in = data + pixelsAt + rowBytes * (height < 0 ? row : rows - 1 - row);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (qint32 x = 0; x < width; ++x, in += step) out[x] = qRgb(in[2], in[1], in[0]);
    }
    return image;
}

}  // namespace

QImage readPicture(const QString& fileName) {
    const QString path = findWorkingFile(fileName);
    if (path.isEmpty()) {
        tellOnce("missing", fileName);
        throw LoadFault(QT_TRANSLATE_NOOP("Notice", "Bilddatei fehlt: %1"), fileName);
    }
    if (path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        if (std::optional<QImage> plain = plainBmp(path)) return *std::move(plain);
    // Naming the format by the file's ending spares probing every decoder.
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    // The game's largest picture needs a few megabytes; a header asking for
    // more is a broken file, not a reason to allocate hundreds.
    reader.setAllocationLimit(kMaxPictureMegabytes);
    QImage image = reader.read();
    if (image.isNull()) {
        tellOnce("unreadable", fileName);
        throw LoadFault(QT_TRANSLATE_NOOP("Notice", "Bilddatei unlesbar: %1"), fileName);
    }
    return image;
}


}  // namespace folianto
