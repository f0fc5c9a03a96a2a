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

class LanguageTable;

struct SpeechLine {
    QString name;
    QString text;
};
// The spoken lines of a found book's announcement, with the files the game
// plays them from, in the table's language.
std::vector<SpeechLine> speechLines(const LanguageTable &table);

// How espeak-ng speaks a language.
struct Voice {
    QString name; // an espeak-ng voice, e.g. "de"
    int wordsPerMinute = 140;
    int pitch = 55;
};
Voice voiceOf(const LanguageTable &table);

// Speaks every line with espeak-ng. Throws GenerationError if espeak-ng is
// missing, has no such voice, or fails.
std::vector<SoundFile> speakAll(const std::vector<SpeechLine> &lines, const Voice &voice);
