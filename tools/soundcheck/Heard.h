#pragma once
// What a sound output file holds, as SDL's disk driver writes it with the
// game's audio format (22050 Hz, signed 16 bit, stereo), and where a sound
// file's own samples lie in it.

#include <QString>
#include <optional>
#include <vector>

namespace folianto::soundcheck {

constexpr int kRate = 22050;

// A sample at least this far from zero is loud (about -30 dB).
constexpr int kLoud = 1000;

// SDL turns a mono sound into stereo by way of floating point, which moves a
// few loud samples by one step; nothing else may differ.
constexpr int kTolerance = 1;

struct Output {
    std::vector<qint16> left, right;  // one entry a frame

    qint64 samples() const { return qint64(left.size()) * 2; }
    qint64 loudSamples() const;
    // Whether every sample of frames [from, to) is silence (within the tolerance).
    bool silent(qint64 from, qint64 to) const;
};

// The disk driver's file, or empty when it cannot be read.
std::optional<Output> readOutput(const QString& path);

// The samples of a mono 16-bit PCM WAV file at the game's rate, or empty
// (with the reason on stderr) when the file is not one.
std::optional<std::vector<qint16>> readWavSamples(const QString& path);

// The first frame at or after `from` where the whole sound plays on both
// channels, sample for sample within the tolerance.
std::optional<qint64> findWhole(const Output& out, const std::vector<qint16>& sound, qint64 from);

inline double ms(qint64 frames) {
    return frames * 1000.0 / kRate;
}

}  // namespace folianto::soundcheck
