#pragma once
#include <QString>
#include <QStringList>
#include <map>

namespace folianto {

enum class PlayMode { Async, Sync };

// Which of the game's volumes a sound plays at.
enum class SoundGroup {
    Effects,  // noises and jingles
    Speech,   // spoken words: the announcement's, and lines read aloud
    Tune,     // the title's tune
};
inline constexpr int kSoundGroupCount = 3;

// How espeak-ng speaks a language: its voice, speed (words a minute) and
// pitch (0 to 99).
struct Voice {
    QString name;
    int wordsPerMinute = 140;
    int pitch = 55;
    bool operator==(const Voice&) const = default;
};

// Plays WAV files of the working folder by name. Async returns at once and
// replaces what is playing; Sync returns when the sound has ended. A missing
// file plays a short default alert; the empty name plays nothing and stops
// what is playing. Without an audio device, sounds are silence of their own
// length, so the game keeps its pace; a sync play never waits longer than the
// sound plus a small margin.
//
// Beside them it reads lines aloud, made while the game plays: a line never
// holds the game, a new one cuts off the one before it, and a voice that is
// missing reads nothing (never in another voice).
class Sound {
public:
    virtual ~Sound() = default;
    virtual void play(const QString& fileName, PlayMode mode, SoundGroup group = SoundGroup::Effects) = 0;

    // A group's volume, 0 (silent) to 100 (as the sound was made).
    virtual void setVolume(SoundGroup group, int percent) = 0;

    // Reads `text` aloud in `voice`; the empty text stops the line being read.
    virtual void say(const QString& text, const Voice& voice) = 0;
    // Lines that may be asked for soon: made ready now, so that each starts at
    // once when it is.
    virtual void prepare(const QStringList& texts, const Voice& voice) = 0;

    // Lines spoken in the place of sound files (a further language's words
    // of an announcement the original speaks in its files): from now on a
    // play of one of these files speaks its line in `voice` instead, as the
    // file would have sounded, in its group, replacing what plays, and a sync
    // play returns once the line is spoken. They are made ready at once. A
    // line the voice cannot speak is silence of about its length. None: the
    // files themselves again.
    virtual void speakInstead(const std::map<QString, QString>& lines, const Voice& voice) = 0;
};

// About how long a line takes to be spoken, for the silence that stands in
// for it where it cannot be.
int spokenLengthMs(const QString& text);

// Length of a PCM WAV file in milliseconds, or -1 if it is not one.
int wavDurationMs(const QString& path);

// The default alert played for a missing sound file.
constexpr int kAlertDurationMs = 180;

}  // namespace folianto
