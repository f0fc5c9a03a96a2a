// Fuzzes a sound file in the working folder: its length as the game reads it
// (wavDurationMs), the bytes the header check hands on, and SDL_mixer's
// decoding of them on SDL's silent driver (what a play does).

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/SdlLibrary.h"
#include "platform/SdlSound.h"
#include "platform/Sound.h"
#include "platform/WavInfo.h"
#include "platform/WorkingFolder.h"

using namespace folianto;

namespace {
QTemporaryDir* folder = nullptr;
const SdlLibrary* sdl = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    // The input is written to a file each run: in memory where the system offers it.
    const bool shm = QDir(QStringLiteral("/dev/shm")).exists();
    static QTemporaryDir dir(shm ? QStringLiteral("/dev/shm/folianto-fuzz-XXXXXX")
                                 : QDir::temp().filePath(QStringLiteral("folianto-fuzz-XXXXXX")));
    folder = &dir;
    setWorkingFolder(folder->path());
    qputenv("SDL_AUDIODRIVER", "dummy");
    static SdlSound sound;
    sound.open();
    sdl = sdlLibrary();
    if (!sdl) {
        std::fprintf(stderr, "fuzz_wav: SDL2_mixer cannot be loaded\n");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile file(QDir(folder->path()).filePath(QStringLiteral("f.wav")));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) std::abort();
    }
    const int ms = wavDurationMs(findWorkingFile(QStringLiteral("f.wav")));
    // No header may claim more sound than the file holds at the lowest rate taken.
    if (ms < -1 || qint64(ms) > qint64(size) * 1000 / kMinSampleRate + 1) std::abort();
    const std::optional<QByteArray> checked = checkedWavBytes(bytes);
    if (checked.has_value() != (ms >= 0) || (checked && checked->size() > bytes.size())) std::abort();
    if (Mix_Chunk* chunk = SdlSound::decodeWav(*sdl, bytes)) sdl->FreeChunk(chunk);
    return 0;
}
