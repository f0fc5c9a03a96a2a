#include "Heard.h"

#include <QFile>
#include <QtEndian>
#include <cstdio>
#include <cstdlib>

#include "platform/services/WavInfo.h"

namespace folianto::soundcheck {

qint64 Output::loudSamples() const {
    qint64 loud = 0;
    for (const auto* channel : {&left, &right})
        for (qint16 s : *channel) loud += std::abs(s) >= kLoud;
    return loud;
}

bool Output::silent(qint64 from, qint64 to) const {
    for (qint64 i = std::max<qint64>(from, 0); i < std::min<qint64>(to, qint64(left.size())); ++i)
        if (std::abs(left[i]) > kTolerance || std::abs(right[i]) > kTolerance) return false;
    return true;
}

std::optional<Output> readOutput(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    const auto* s = reinterpret_cast<const qint16*>(bytes.constData());
    Output out;
    const qint64 frames = bytes.size() / 4;
    out.left.resize(frames);
    out.right.resize(frames);
    for (qint64 i = 0; i < frames; ++i) {
        out.left[i] = qFromLittleEndian(s[2 * i]);
        out.right[i] = qFromLittleEndian(s[2 * i + 1]);
    }
    return out;
}

std::optional<std::vector<qint16>> readWavSamples(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return std::nullopt;
    }
    const std::optional<WavLayout> wav = readWavLayout(file);
    if (!wav || wav->channels != 1 || wav->bitsPerSample != 16 || wav->sampleRate != kRate) {
        std::fprintf(stderr, "%s is not a mono 16-bit PCM sound at %d Hz\n", qPrintable(path), kRate);
        return std::nullopt;
    }
    file.seek(wav->dataOffset);
    const QByteArray bytes = file.read(wav->dataBytes);
    std::vector<qint16> samples(bytes.size() / 2);
    const auto* s = reinterpret_cast<const qint16*>(bytes.constData());
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = qFromLittleEndian(s[i]);
    return samples;
}

std::optional<qint64> findWhole(const Output& out, const std::vector<qint16>& sound, qint64 from) {
    const qint64 length = qint64(sound.size());
    if (length == 0) return std::nullopt;
    // Candidates are checked from the sound's first loud sample, which
    // silence in the output never matches.
    qint64 anchor = 0;
    for (qint64 i = 0; i < length; ++i)
        if (std::abs(sound[i]) >= kLoud) {
            anchor = i;
            break;
        }
    const auto near = [](qint16 heard, qint16 own) { return std::abs(int(heard) - int(own)) <= kTolerance; };
    const qint64 last = qint64(out.left.size()) - length;
    for (qint64 at = std::max<qint64>(from, 0); at <= last; ++at) {
        if (!near(out.left[at + anchor], sound[anchor])) continue;
        qint64 i = 0;
        while (i < length && near(out.left[at + i], sound[i]) && near(out.right[at + i], sound[i])) ++i;
        if (i == length) return at;
    }
    return std::nullopt;
}

}  // namespace folianto::soundcheck
