#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

#include <stdexcept>

struct GenerationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Writes `bytes` to `path` only if the file does not already hold exactly
// these bytes, so unchanged assets keep their modification time.
// Returns true when the file was (re)written.
bool writeIfChanged(const QString &path, const QByteArray &bytes);

QByteArray encodeBmp(const QImage &image); // opaque 24-bit
QByteArray encodePng(const QImage &image); // keeps alpha

// Puts a drawing made on a transparent layer onto a plain key colour and
// returns an opaque picture. The game treats the bottom-left colour of a
// stored picture as transparent, so pixels of the subject that happen to
// equal the key are nudged by one step, and very faint edge pixels become
// key so no coloured halo remains once the key is cut out.
QImage flattenOnKey(const QImage &subject, QColor key);

// Nudges every pixel equal to `key` except those where `keep` says so.
void protectKeyColour(QImage &opaque, QColor key, const QImage &keepMask);

QImage newLayer(int w, int h); // transparent ARGB32 premultiplied
