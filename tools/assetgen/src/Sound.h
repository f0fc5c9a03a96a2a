#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

constexpr int kSampleRate = 22050;

using Samples = std::vector<float>; // mono, nominal range -1..1

QByteArray encodeWav(const Samples &samples);      // 16-bit PCM mono
Samples decodeWav(const QByteArray &bytes);          // 16-bit PCM mono only

// Cuts quiet lead-in/tail, scales the peak to -3 dBFS and fades the ends so
// the game's sounds start right away and never crack.
Samples polish(Samples s, float silenceThreshold = 0.02f);

struct SoundFile {
    QString name;
    Samples samples;
};

// The jingles and noises, made from tones here.
std::vector<SoundFile> synthesizeEffects();

struct SpeechLine {
    QString name;
    QString text;
};
std::vector<SpeechLine> speechLines();

// Speaks every line with espeak-ng (German voice). Throws GenerationError if
// espeak-ng is missing or fails.
std::vector<SoundFile> speakAll(const std::vector<SpeechLine> &lines);
