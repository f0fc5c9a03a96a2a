#include "platform/services/SdlSound.h"

#include <fcntl.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/services/SdlLibrary.h"
#include "platform/services/SpeechMaker.h"
#include "platform/services/WavInfo.h"
#include "platform/services/WorkingFolder.h"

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
    sdl.AllocateChannels(2);
    return true;
}

constexpr int kSyncMarginMs = 250;
// The game's sounds play on one channel, lines read aloud on the other.
constexpr int kSoundChannel = 0;
constexpr int kLineChannel = 1;
// Lines kept made: the menu's, a game's twelve titles and a few more.
constexpr std::size_t kKeptLines = 48;

int mixerVolume(int percent) { return std::clamp(percent, 0, 100) * MIX_MAX_VOLUME / 100; }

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
    maker_.reset();  // no line is made any more
    if (device_ == Device::None || device_ == Device::Unopened) return;
    sdl_->HaltChannel(-1);
    for (Line& line : lines_)
        if (line.chunk) sdl_->FreeChunk(line.chunk);
    freeSpokenInstead();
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

void SdlSound::play(const QString& fileName, PlayMode mode, SoundGroup group) {
    if (const auto line = instead_.find(fileName); line != instead_.end()) {
        playSpokenInstead(line->second, mode, group);
        return;
    }
    open();
    if (device_ == Device::None) {
        if (mode == PlayMode::Sync) waitUntilDone(silentLengthMs(fileName));
        return;
    }
    sdl_->HaltChannel(kSoundChannel);
    if (fileName.isEmpty()) return;
    Mix_Chunk* chunk = chunkFor(fileName);
    if (!chunk) chunk = alertChunk();
    sdl_->Volume(kSoundChannel, mixerVolume(volumes_[std::size_t(group)]));
    if (!chunk || sdl_->PlayChannelTimed(kSoundChannel, chunk, 0, -1) < 0) return;
    if (mode == PlayMode::Sync) waitUntilDone(chunkDurationMs(chunk));
}

void SdlSound::setVolume(SoundGroup group, int percent) {
    volumes_[std::size_t(group)] = std::clamp(percent, 0, 100);
    if (group == SoundGroup::Speech && (device_ == Device::Real || device_ == Device::Dummy))
        sdl_->Volume(kLineChannel, mixerVolume(percent));
}

// --- lines read aloud ---

SpeechMaker& SdlSound::maker() {
    if (!maker_)
        maker_ = std::make_unique<SpeechMaker>([this](const QString& text, const Voice& voice, std::vector<qint16> samples) {
            lineMade(text, voice, std::move(samples));
        });
    return *maker_;
}

std::list<SdlSound::Line>::iterator SdlSound::findLine(const QString& text, const Voice& voice) {
    return std::find_if(lines_.begin(), lines_.end(),
                        [&](const Line& line) { return line.text == text && line.voice == voice; });
}

bool SdlSound::lineReady(const QString& text, const Voice& voice) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& line) { return line.text == text && line.voice == voice; });
}

namespace {

// Nothing to read: no text, or spaces only (looked at without a copy, as a
// line is asked for while the player points).
bool blank(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

}  // namespace

std::vector<qint16> SdlSound::keptLine(const QString& text, const Voice& voice) const {
    for (const Line& line : lines_) {
        if (line.text != text || !(line.voice == voice)) continue;
        const auto* samples = reinterpret_cast<const qint16*>(line.samples.constData());
        std::vector<qint16> mono(std::size_t(line.samples.size()) / 2 / std::size_t(channels_));
        for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = samples[i * std::size_t(channels_)];
        return mono;
    }
    return {};
}

std::vector<qint16> SdlSound::spokenInstead(const QString& fileName) const {
    const auto line = instead_.find(fileName);
    if (line == instead_.end()) return {};
    const auto made = spokenInstead_.find(line->second);
    if (made == spokenInstead_.end()) return {};
    const auto* samples = reinterpret_cast<const qint16*>(made->second.samples.constData());
    std::vector<qint16> mono(std::size_t(made->second.samples.size()) / 2 / std::size_t(channels_));
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = samples[i * std::size_t(channels_)];
    return mono;
}

void SdlSound::say(const QString& text, const Voice& voice) {
    open();
    if (device_ == Device::None) return;
    // A new line cuts off the one before it, and the ones made ahead wait.
    sdl_->HaltChannel(kLineChannel);
    wanted_.reset();
    if (blank(text)) return;
    const auto made = findLine(text, voice);
    if (made != lines_.end()) {
        lines_.splice(lines_.begin(), lines_, made);  // read last: kept longest
        startLine(lines_.front());
        return;
    }
    wanted_ = std::make_pair(text, voice);
    maker().make(text, voice, SpeechMaker::When::Now);
}

void SdlSound::prepare(const QStringList& texts, const Voice& voice) {
    open();
    if (device_ == Device::None) return;
    for (const QString& text : texts)
        if (!blank(text) && findLine(text, voice) == lines_.end())
            maker().make(text, voice, SpeechMaker::When::Ahead);
}

SdlSound::Line SdlSound::mixed(const QString& text, const Voice& voice, const std::vector<qint16>& samples) const {
    // Into the mixer's format: each mono sample on every channel, at its rate.
    Line line{text, voice, {}, nullptr};
    if (samples.empty()) return line;
    const qint64 frames = qint64(samples.size()) * frequency_ / SpeechMaker::kSampleRate;
    line.samples.resize(frames * channels_ * 2);
    auto* out = reinterpret_cast<qint16*>(line.samples.data());
    for (qint64 i = 0; i < frames; ++i) {
        const qint16 v = samples[std::size_t(std::min<qint64>(i * SpeechMaker::kSampleRate / frequency_,
                                                               qint64(samples.size()) - 1))];
        for (int c = 0; c < channels_; ++c) out[i * channels_ + c] = v;
    }
    line.chunk = sdl_->QuickLoad_RAW(reinterpret_cast<Uint8*>(line.samples.data()), Uint32(line.samples.size()));
    return line;
}

void SdlSound::lineMade(const QString& text, const Voice& voice, std::vector<qint16> samples) {
    const bool wanted = wanted_ && wanted_->first == text && wanted_->second == voice;
    if (wanted) wanted_.reset();
    if (voice == insteadVoice_ && !spokenInstead_.count(text) &&
        std::any_of(instead_.begin(), instead_.end(), [&](const auto& entry) { return entry.second == text; })) {
        spokenInstead_.emplace(text, mixed(text, voice, samples));
        return;
    }
    if (samples.empty() || findLine(text, voice) != lines_.end()) return;  // a missing voice reads nothing
    Line line = mixed(text, voice, samples);
    if (!line.chunk) return;
    lines_.push_front(std::move(line));
    while (lines_.size() > kKeptLines) {
        // The mixer may still be reading the line let go.
        if (lines_.back().chunk == lineChunk_) {
            sdl_->HaltChannel(kLineChannel);
            lineChunk_ = nullptr;
        }
        sdl_->FreeChunk(lines_.back().chunk);
        lines_.pop_back();
    }
    if (wanted) startLine(lines_.front());
}

void SdlSound::startLine(Line& line) {
    sdl_->Volume(kLineChannel, mixerVolume(volumes_[std::size_t(SoundGroup::Speech)]));
    if (sdl_->PlayChannelTimed(kLineChannel, line.chunk, 0, -1) < 0) return;
    lineChunk_ = line.chunk;
    if (lineStarted) lineStarted(line.text);
}

// --- lines spoken in the place of files ---

void SdlSound::speakInstead(const std::map<QString, QString>& lines, const Voice& voice) {
    open();
    if (device_ != Device::None) sdl_->HaltChannel(kSoundChannel);
    freeSpokenInstead();
    instead_ = lines;
    insteadVoice_ = voice;
    if (device_ == Device::None) return;
    for (const auto& [file, text] : instead_)
        if (!blank(text)) maker().make(text, voice, SpeechMaker::When::Ahead);
}

void SdlSound::freeSpokenInstead() {
    for (auto& [text, line] : spokenInstead_)
        if (line.chunk) sdl_->FreeChunk(line.chunk);
    spokenInstead_.clear();
}

void SdlSound::playSpokenInstead(const QString& text, PlayMode mode, SoundGroup group) {
    open();
    if (device_ == Device::None) {
        if (mode == PlayMode::Sync) waitUntilDone(spokenLengthMs(text));
        return;
    }
    sdl_->HaltChannel(kSoundChannel);
    if (blank(text)) return;
    auto line = spokenInstead_.find(text);
    if (line == spokenInstead_.end())
        line = spokenInstead_.emplace(text, mixed(text, insteadVoice_, maker().makeHere(text, insteadVoice_))).first;
    Mix_Chunk* chunk = line->second.chunk;
    sdl_->Volume(kSoundChannel, mixerVolume(volumes_[std::size_t(group)]));
    if (!chunk || sdl_->PlayChannelTimed(kSoundChannel, chunk, 0, -1) < 0) {
        // Not to be spoken (no voice): as long a pause as the words would take.
        if (mode == PlayMode::Sync) QThread::msleep(spokenLengthMs(text));
        return;
    }
    if (mode == PlayMode::Sync) waitUntilDone(chunkDurationMs(chunk));
}

}  // namespace folianto
