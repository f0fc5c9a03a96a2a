#pragma once
#include <QByteArray>
#include <QtGlobal>
#include <optional>

class QIODevice;

namespace folianto {

// Where the sound of a WAV file lies and how fast it plays, as its header
// says and as far as the file's real size allows. Only uncompressed PCM and
// float sound is taken, with plausible rates: a header with absurd numbers
// is a broken file, not a reason to wait for hours or to allocate gigabytes.
struct WavLayout {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;     // bytes of one sample frame (all channels)
    int byteRate = 0;       // sampleRate * blockAlign
    qint64 dataOffset = 0;  // where the samples start in the file
    qint64 dataBytes = 0;   // bytes of samples really in the file, whole frames only
    quint32 declaredDataBytes = 0;  // what the data chunk's header claims

    int durationMs() const { return int(dataBytes * 1000 / byteRate); }
};

// The plausible ranges of a sound's format.
constexpr int kMinSampleRate = 4000;
constexpr int kMaxSampleRate = 192000;
constexpr int kMaxChannels = 8;

// The largest sound file the game loads; its own are a few hundred kilobytes.
constexpr qint64 kMaxSoundFileBytes = 16 * 1024 * 1024;

// Reads and checks a WAV header from the start of `in`, trusting no size in
// it beyond the bytes that are really there: a data chunk is cut to the bytes
// left in the file; a chunk that reaches past the end before the samples is a
// broken file. Never reads more than a chunk header and a format block at a
// time. Empty when the file is not a WAV file the game can play.
std::optional<WavLayout> readWavLayout(QIODevice& in);

// The bytes of a whole WAV file made safe to hand to a decoder: checked as
// above, with the data chunk's size (and the RIFF size) set to what is really
// there. Empty when the file is not a WAV file the game can play.
std::optional<QByteArray> checkedWavBytes(const QByteArray& file);

}  // namespace folianto
