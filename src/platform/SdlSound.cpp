#include "platform/SdlSound.h"

#include <fcntl.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cmath>
#include <cstdio>

#include "platform/SdlLibrary.h"
#include "platform/WavInfo.h"
#include "platform/WorkingFolder.h"

namespace folianto {

namespace {

// ALSA writes a page of errors to stderr when there is no sound card; the
// player should see one clear line instead, so stderr is muted meanwhile.
class MutedStderr {
public:
    MutedStderr() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDERR_FILENO);
            close(null);
        }
    }
    ~MutedStderr() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }

private:
    int saved_ = -1;
};

bool openAudio(const SdlLibrary& sdl) {
    if (sdl.InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (sdl.OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
        sdl.QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    sdl.AllocateChannels(1);
    return true;
}

constexpr int kSyncMarginMs = 250;

}  // namespace

SdlSound::SdlSound(bool useSdl) {
    if (!useSdl) device_ = Device::None;
}

void SdlSound::open() {
    if (device_ != Device::Unopened) return;
    device_ = Device::None;
    sdl_ = sdlLibrary();
    if (sdl_) {
        sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        MutedStderr quiet;
        if (openAudio(*sdl_)) {
            device_ = Device::Real;
        } else {
            sdl_->setenv("SDL_AUDIODRIVER", "dummy", 1);
            if (openAudio(*sdl_)) device_ = Device::Dummy;
        }
    }
    if (device_ != Device::Real) std::fprintf(stderr, "Folianto: no audio device, playing silently\n");
    if (device_ != Device::None) {
        Uint16 format = 0;
        sdl_->QuerySpec(&frequency_, &format, &channels_);
        bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
    }
}

SdlSound::~SdlSound() {
    if (device_ == Device::None || device_ == Device::Unopened) return;
    sdl_->HaltChannel(-1);
    for (auto& [name, chunk] : chunks_)
        if (chunk) sdl_->FreeChunk(chunk);
    if (alert_) sdl_->FreeChunk(alert_);
    sdl_->CloseAudio();
    sdl_->QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlSound::decodeWav(const SdlLibrary& sdl, const QByteArray& fileBytes) {
    const std::optional<QByteArray> checked = checkedWavBytes(fileBytes);
    if (!checked) return nullptr;
    SDL_RWops* source = sdl.RWFromConstMem(checked->constData(), int(checked->size()));
    return source ? sdl.LoadWAV_RW(source, 1) : nullptr;
}

// A file that cannot be played is told once and then plays the alert.
Mix_Chunk* SdlSound::chunkFor(const QString& fileName) {
    auto it = chunks_.find(fileName);
    if (it != chunks_.end()) return it->second;
    const QString path = findWorkingFile(fileName);
    Mix_Chunk* chunk = nullptr;
    if (path.isEmpty()) {
        std::fprintf(stderr, "Folianto: sound file missing: %s\n", qPrintable(fileName));
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            std::fprintf(stderr, "Folianto: sound file unreadable: %s\n", qPrintable(fileName));
        else if (file.size() > kMaxSoundFileBytes)
            std::fprintf(stderr, "Folianto: sound file too large: %s\n", qPrintable(fileName));
        else if (!(chunk = decodeWav(*sdl_, file.readAll())))
            std::fprintf(stderr, "Folianto: sound file unreadable (not a PCM WAV file or a broken header): %s\n",
                         qPrintable(fileName));
    }
    chunks_[fileName] = chunk;
    return chunk;
}

int SdlSound::silentLengthMs(const QString& fileName) {
    if (fileName.isEmpty()) return 0;
    const QString path = findWorkingFile(fileName);
    const int ms = path.isEmpty() || QFileInfo(path).size() > kMaxSoundFileBytes ? -1 : wavDurationMs(path);
    return ms < 0 ? kAlertDurationMs : ms;
}

Mix_Chunk* SdlSound::alertChunk() {
    if (alert_) return alert_;
    // A soft two-tone ding, made here so it needs no file.
    const int frames = frequency_ * kAlertDurationMs / 1000;
    alertSamples_.resize(frames * channels_ * 2);
    auto* out = reinterpret_cast<qint16*>(alertSamples_.data());
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / frequency_;
        const double envelope = std::exp(-t * 18.0) * std::min(1.0, t * 400.0);
        const double tone = i < frames / 3 ? 880.0 : 660.0;
        const auto sample = qint16(8000.0 * envelope * std::sin(2 * M_PI * tone * t));
        for (int c = 0; c < channels_; ++c) out[i * channels_ + c] = sample;
    }
    alert_ = sdl_->QuickLoad_RAW(reinterpret_cast<Uint8*>(alertSamples_.data()), Uint32(alertSamples_.size()));
    return alert_;
}

int SdlSound::chunkDurationMs(const Mix_Chunk* chunk) const {
    const qint64 bytesPerSecond = qint64(frequency_) * channels_ * bytesPerSample_;
    return bytesPerSecond > 0 ? int(qint64(chunk->alen) * 1000 / bytesPerSecond) : 0;
}

void SdlSound::waitUntilDone(int durationMs) {
    QElapsedTimer waited;
    waited.start();
    const int limit = durationMs + kSyncMarginMs;
    while (waited.elapsed() < limit) {
        if (device_ != Device::None && !sdl_->Playing(0) && waited.elapsed() >= durationMs / 2) break;
        if (device_ == Device::None && waited.elapsed() >= durationMs) break;
        QThread::msleep(5);
    }
}

int SdlSound::syncLengthMs(const QString& fileName) {
    open();
    if (device_ == Device::None) return silentLengthMs(fileName);
    if (fileName.isEmpty()) return 0;
    Mix_Chunk* chunk = chunkFor(fileName);
    if (!chunk) chunk = alertChunk();
    return chunk ? chunkDurationMs(chunk) : 0;
}

void SdlSound::play(const QString& fileName, PlayMode mode) {
    open();
    if (device_ == Device::None) {
        if (mode == PlayMode::Sync) waitUntilDone(silentLengthMs(fileName));
        return;
    }
    sdl_->HaltChannel(0);
    if (fileName.isEmpty()) return;
    Mix_Chunk* chunk = chunkFor(fileName);
    if (!chunk) chunk = alertChunk();
    if (!chunk || sdl_->PlayChannelTimed(0, chunk, 0, -1) < 0) return;
    if (mode == PlayMode::Sync) waitUntilDone(chunkDurationMs(chunk));
}

}  // namespace folianto
