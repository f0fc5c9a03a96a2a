#pragma once
#include <QString>
#include <array>
#include <map>
#include <vector>

#include "platform/services/Sound.h"

namespace folianto {

class VirtualClock;

// Sound for tests: writes down every play (name, mode, virtual time) and
// every line read aloud (text, voice, virtual time). A sync play moves the
// virtual clock on by the sound's length, as the real one blocks for that
// long; a line read aloud holds nothing.
class RecordingSound : public Sound {
public:
    struct Play {
        QString name;
        PlayMode mode;
        qint64 atMs;
        SoundGroup group = SoundGroup::Effects;
        // The line spoken in the file's place (speakInstead), if any.
        QString said;
    };
    struct Line {
        QString text;
        Voice voice;
        qint64 atMs;
    };

    explicit RecordingSound(VirtualClock& clock) : clock_(clock) {}

    void play(const QString& fileName, PlayMode mode, SoundGroup group = SoundGroup::Effects) override;
    void setVolume(SoundGroup group, int percent) override { volumes_[std::size_t(group)] = percent; }
    void say(const QString& text, const Voice& voice) override;
    void prepare(const QStringList& texts, const Voice& voice) override;
    // A sync play of a line spoken instead moves the clock on by about its
    // spoken length (spokenLengthMs).
    void speakInstead(const std::map<QString, QString>& lines, const Voice& voice) override;

    const std::vector<Play>& log() const { return log_; }
    QStringList names() const;
    // Each play as it is heard: a file's name, or the line spoken in its place.
    QStringList said() const;
    // The lines spoken instead of files, by file, and their voice.
    const std::map<QString, QString>& spokenInstead() const { return spokenInstead_; }
    const Voice& insteadVoice() const { return insteadVoice_; }
    // Every say() (the empty text stopping a line); the words heard; the
    // texts made ready beforehand.
    const std::vector<Line>& lines() const { return lines_; }
    QStringList spoken() const;
    const QStringList& prepared() const { return prepared_; }
    int volume(SoundGroup group) const { return volumes_[std::size_t(group)]; }
    // Forgets what was heard; what was made ready stays ready, as a real
    // sound keeps its made lines.
    void clear() {
        log_.clear();
        lines_.clear();
    }

private:
    VirtualClock& clock_;
    std::vector<Play> log_;
    std::vector<Line> lines_;
    QStringList prepared_;
    std::map<QString, QString> spokenInstead_;
    Voice insteadVoice_;
    std::array<int, kSoundGroupCount> volumes_{100, 100, 100};
};

}  // namespace folianto
