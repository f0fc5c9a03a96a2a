#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <list>
#include <map>
#include <memory>

#include "platform/services/Sound.h"
#include <functional>
#include <optional>
#include <vector>

struct Mix_Chunk;

namespace folianto {
struct SdlLibrary;
}

namespace folianto {

// Sound through SDL2_mixer: the game's sounds on one channel, where a new
// sound replaces the one playing, and lines read aloud on a second, made by
// espeak-ng on a thread of its own and kept for when they are read again.
// Falls back to SDL's silent driver, or to plain waiting, when no audio
// device can be opened. Files are checked before SDL decodes them: a broken
// or absurd header plays the default alert instead.
class SdlSound : public Sound {
public:
    // Without SDL (`useSdl` false, or when SDL cannot start) every sound is
    // plain waiting of its length.
    explicit SdlSound(bool useSdl = true);
    ~SdlSound() override;

    // Opens the audio device, or SDL's silent driver, unless done already.
    // Opening takes a noticeable moment, so the game does it once its windows
    // show; the first play does it too.
    void open();

    void play(const QString& fileName, PlayMode mode, SoundGroup group = SoundGroup::Effects) override;
    void setVolume(SoundGroup group, int percent) override;
    void say(const QString& text, const Voice& voice) override;
    void prepare(const QStringList& texts, const Voice& voice) override;
    // A line spoken instead of a file that is not made yet when it is played
    // is made there and then: the announcement waits for its words anyway.
    void speakInstead(const std::map<QString, QString>& lines, const Voice& voice) override;

    // Whether the line is made and kept, ready to be read at once.
    bool lineReady(const QString& text, const Voice& voice) const;
    // A kept line's samples as the mixer plays them on each channel (mono,
    // at the device's rate); empty when it is not kept.
    std::vector<qint16> keptLine(const QString& text, const Voice& voice) const;
    // The line spoken in the place of the file `fileName`, once made, as the
    // mixer plays it on each channel (mono, at the device's rate); empty when
    // there is none.
    std::vector<qint16> spokenInstead(const QString& fileName) const;
    // Told each time a line read aloud has been handed to the mixer.
    std::function<void(const QString& text)> lineStarted;

    // How long a sync play of the file lasts on this sound's path, before the
    // small margin it may wait on top.
    int syncLengthMs(const QString& fileName);

    bool hasDevice() const { return device_ == Device::Real; }

    // The chunk SDL_mixer makes of a whole WAV file's bytes once they passed
    // the header check, or nullptr. Needs open audio.
    static Mix_Chunk* decodeWav(const SdlLibrary& sdl, const QByteArray& fileBytes);

private:
    enum class Device { Unopened, Real, Dummy, None };

    // A line read aloud, in the mixer's own format.
    struct Line {
        QString text;
        Voice voice;
        QByteArray samples;
        Mix_Chunk* chunk = nullptr;
    };
    void lineMade(const QString& text, const Voice& voice, std::vector<qint16> samples);
    // The samples as the mixer plays them, and its chunk of them (none when
    // there are no samples).
    Line mixed(const QString& text, const Voice& voice, const std::vector<qint16>& samples) const;
    void playSpokenInstead(const QString& text, PlayMode mode, SoundGroup group);
    void freeSpokenInstead();
    void startLine(Line& line);
    std::list<Line>::iterator findLine(const QString& text, const Voice& voice);
    class SpeechMaker& maker();

    Mix_Chunk* chunkFor(const QString& fileName);
    Mix_Chunk* alertChunk();
    int chunkDurationMs(const Mix_Chunk* chunk) const;
    static int silentLengthMs(const QString& fileName);
    void waitUntilDone(int durationMs);

    Device device_ = Device::Unopened;
    const SdlLibrary* sdl_ = nullptr;
    int frequency_ = 0;
    int channels_ = 0;
    int bytesPerSample_ = 2;
    std::map<QString, Mix_Chunk*> chunks_;
    Mix_Chunk* alert_ = nullptr;
    QByteArray alertSamples_;
    std::array<int, kSoundGroupCount> volumes_{100, 100, 100};
    // The lines made, the one read last first; at most kKeptLines of them.
    std::list<Line> lines_;
    Mix_Chunk* lineChunk_ = nullptr;  // the line the mixer was given last
    // The lines spoken in the place of files, by file, their voice, and
    // each line once made (kept as long as they stand in; a line that cannot
    // be spoken is kept without a chunk).
    std::map<QString, QString> instead_;
    Voice insteadVoice_;
    std::map<QString, Line> spokenInstead_;
    // The line wanted now, until it has started.
    std::optional<std::pair<QString, Voice>> wanted_;
    std::unique_ptr<class SpeechMaker> maker_;
};

}  // namespace folianto
