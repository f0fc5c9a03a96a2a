/*
 * Encodes images as BMP or PNG bytes and writes files only when their content changes. It also
 * supplies transparent canvases and lays finished pictures on a key colour, where a pixel that
 * would match the key by accident is shifted by one step of green. Failures to encode or write are
 * thrown as GenerationError.
 */
#include "Output.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool writeIfChanged(const QString &path, const QByteArray &bytes)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly)) {
        // Comparing sizes first avoids reading a file that differs in length.
        if (existing.size() == bytes.size() && existing.readAll() == bytes)
            return false;
        existing.close();
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile out(path);
    // QSaveFile replaces the target only in commit, so a failed write leaves the old file as it
    // was.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw GenerationError("cannot write " + path.toStdString());
    return true;
}

static QByteArray encode(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        throw GenerationError(std::string("cannot encode image as ") + format);
    return bytes;
}

QByteArray encodeBmp(const QImage &image)
{
    return encode(image.convertToFormat(QImage::Format_RGB888), "BMP");
}

QByteArray encodePng(const QImage &image)
{
    return encode(image.convertToFormat(QImage::Format_ARGB32), "PNG");
}

QImage newLayer(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Green moves towards the middle, so 0 becomes 1 and 255 becomes 254 and the value cannot
// overflow.
static QRgb nudged(QRgb c)
{
    int g = qGreen(c);
    g = g < 128 ? g + 1 : g - 1;
    return qRgb(qRed(c), g, qBlue(c));
}

QImage flattenOnKey(const QImage &subject, QColor key)
{
    const QImage src = subject.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_RGB32);
    const QRgb k = key.rgb() | 0xff000000u;
    for (int y = 0; y < src.height(); ++y) {
        const QRgb *s = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        QRgb *d = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const int a = qAlpha(s[x]);
            // Faint pixels become pure key; the rest end up opaque, blended with it.
            if (a < 40) {
                d[x] = k;
                continue;
            }
            // Adding 127 rounds to nearest: 201 over 0 at alpha 128 gives 25855 / 255 = 101.
            const auto mix = [a](int fg, int bg) { return (fg * a + bg * (255 - a) + 127) / 255; };
            QRgb c = qRgb(mix(qRed(s[x]), qRed(k)), mix(qGreen(s[x]), qGreen(k)), mix(qBlue(s[x]), qBlue(k)));
            if (c == k)
                c = nudged(c);
            d[x] = c;
        }
    }
    return out;
}

// Key-coloured pixels stay only where keepMask has some alpha, so the mask must cover the whole
// image.
void protectKeyColour(QImage &opaque, QColor key, const QImage &keepMask)
{
    const QRgb k = key.rgb() | 0xff000000u;
    for (int y = 0; y < opaque.height(); ++y)
        for (int x = 0; x < opaque.width(); ++x)
            if ((opaque.pixel(x, y) | 0xff000000u) == k && qAlpha(keepMask.pixel(x, y)) == 0)
                opaque.setPixel(x, y, nudged(k));
}
