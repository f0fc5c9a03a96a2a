#pragma once
#include <QByteArray>
#include <QString>
#include <map>

#include "platform/Sound.h"

struct Mix_Chunk;

namespace folianto {
struct SdlLibrary;
}

namespace folianto {

// Sound through SDL2_mixer on one channel: a new sound replaces the one
// playing. Falls back to SDL's silent driver, or to plain waiting, when no
// audio device can be opened. Files are checked before SDL decodes them: a
// broken or absurd header plays the default alert instead.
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

    void play(const QString& fileName, PlayMode mode) override;

    // How long a sync play of the file lasts on this sound's path, before the
    // small margin it may wait on top.
    int syncLengthMs(const QString& fileName);

    bool hasDevice() const { return device_ == Device::Real; }

    // The chunk SDL_mixer makes of a whole WAV file's bytes once they passed
    // the header check, or nullptr. Needs open audio.
    static Mix_Chunk* decodeWav(const SdlLibrary& sdl, const QByteArray& fileBytes);

private:
    enum class Device { Unopened, Real, Dummy, None };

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
};

}  // namespace folianto
