#pragma once
#include <QString>
#include <map>

#include "platform/Sound.h"

struct Mix_Chunk;

namespace folianto {

// Sound through SDL2_mixer on one channel: a new sound replaces the one
// playing. Falls back to SDL's silent driver, or to plain waiting, when no
// audio device can be opened.
class SdlSound : public Sound {
public:
    SdlSound();
    ~SdlSound() override;

    void play(const QString& fileName, PlayMode mode) override;

    bool hasDevice() const { return device_ == Device::Real; }

private:
    enum class Device { Real, Dummy, None };

    Mix_Chunk* chunkFor(const QString& fileName);
    Mix_Chunk* alertChunk();
    int chunkDurationMs(const Mix_Chunk* chunk) const;
    void waitUntilDone(int durationMs);

    Device device_ = Device::None;
    int frequency_ = 0;
    int channels_ = 0;
    int bytesPerSample_ = 2;
    std::map<QString, Mix_Chunk*> chunks_;
    Mix_Chunk* alert_ = nullptr;
    QByteArray alertSamples_;
};

}  // namespace folianto
