#include "platform/services/WavInfo.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>

#include "platform/services/Sound.h"

namespace folianto {

namespace {

constexpr quint16 kFormatPcm = 1;
constexpr quint16 kFormatFloat = 3;
constexpr quint16 kFormatExtensible = 0xFFFE;

quint16 u16At(const QByteArray& b, int at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}
quint32 u32At(const QByteArray& b, int at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}

// Fills the format part of `out` from a fmt chunk of `size` bytes whose first
// bytes are `fmt`; false for a format the game does not play.
bool readFormat(const QByteArray& fmt, quint32 size, WavLayout& out) {
    quint16 tag = u16At(fmt, 0);
    if (tag == kFormatExtensible) {
        // The real format is the first two bytes of the sub-format GUID.
        if (size < 40 || fmt.size() < 26) return false;
        tag = u16At(fmt, 24);
    }
    const quint32 channels = u16At(fmt, 2);
    const quint32 rate = u32At(fmt, 4);
    const quint32 byteRate = u32At(fmt, 8);
    const quint32 blockAlign = u16At(fmt, 12);
    const quint32 bits = u16At(fmt, 14);
    const bool pcmBits = tag == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool floatBits = tag == kFormatFloat && (bits == 32 || bits == 64);
    if (!pcmBits && !floatBits) return false;
    if (channels < 1 || channels > kMaxChannels) return false;
    if (rate < kMinSampleRate || rate > kMaxSampleRate) return false;
    if (blockAlign != channels * bits / 8 || byteRate != rate * blockAlign) return false;
    out.sampleRate = int(rate);
    out.channels = int(channels);
    out.bitsPerSample = int(bits);
    out.blockAlign = int(blockAlign);
    out.byteRate = int(byteRate);
    return true;
}

}  // namespace

std::optional<WavLayout> readWavLayout(QIODevice& in) {
    const qint64 fileSize = in.size();
    const QByteArray head = in.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return std::nullopt;
    WavLayout layout;
    bool haveFormat = false;
    for (;;) {
        const QByteArray chunk = in.read(8);
        if (chunk.size() < 8) return std::nullopt;  // the file ended before its samples
        const quint32 size = u32At(chunk, 4);
        const qint64 left = fileSize - in.pos();
        const qint64 padded = qint64(size) + (size & 1);
        if (chunk.startsWith("fmt ")) {
            if (haveFormat || size < 16 || size > left) return std::nullopt;
            const QByteArray fmt = in.read(qMin<qint64>(size, 40));
            if (fmt.size() < 16 || !readFormat(fmt, size, layout)) return std::nullopt;
            haveFormat = true;
            if (!in.seek(in.pos() - fmt.size() + qMin(padded, left))) return std::nullopt;
        } else if (chunk.startsWith("data")) {
            if (!haveFormat) return std::nullopt;
            layout.dataOffset = in.pos();
            layout.declaredDataBytes = size;
            const qint64 present = qMin<qint64>(size, left);
            layout.dataBytes = present - present % layout.blockAlign;
            return layout;
        } else {
            if (padded > left) return std::nullopt;  // a skip past the end: a broken file
            if (!in.seek(in.pos() + padded)) return std::nullopt;
        }
    }
}

std::optional<QByteArray> checkedWavBytes(const QByteArray& file) {
    QBuffer buffer;
    buffer.setData(file);
    if (!buffer.open(QIODevice::ReadOnly)) return std::nullopt;
    const std::optional<WavLayout> layout = readWavLayout(buffer);
    if (!layout) return std::nullopt;
    // Everything after the samples is left out; the sizes tell the truth.
    QByteArray out = file.left(layout->dataOffset + layout->dataBytes);
    qToLittleEndian<quint32>(quint32(layout->dataBytes), out.data() + layout->dataOffset - 4);
    qToLittleEndian<quint32>(quint32(out.size() - 8), out.data() + 4);
    return out;
}

int wavDurationMs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const std::optional<WavLayout> layout = readWavLayout(file);
    return layout ? layout->durationMs() : -1;
}

}  // namespace folianto
