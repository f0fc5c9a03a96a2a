// Fuzzes a sound file in the working folder: its length as the game reads it
// (wavDurationMs), the bytes the header check hands on, and SDL_mixer's
// decoding of them on SDL's silent driver (what a play does).

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "FuzzFolder.h"
#include "platform/services/SdlLibrary.h"
#include "platform/services/SdlSound.h"
#include "platform/services/Sound.h"
#include "platform/services/WavInfo.h"

using namespace folianto;

namespace {
QString folder;
const SdlLibrary* sdl = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::answerOptions(*argc, *argv,
                        "Fuzzes a sound file in the game's working folder: its length as the game reads it,\n"
                        "the bytes the header check hands on, and SDL_mixer's decoding of them.");
    folder = fuzz::makeScratchWorkingFolder(argc, argv);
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
    fuzz::writeInput(folder, QStringLiteral("f.wav"), bytes);
    const int ms = wavDurationMs(findWorkingFile(QStringLiteral("f.wav")));
    // No header may claim more sound than the file holds at the lowest rate taken.
    if (ms < -1 || qint64(ms) > qint64(size) * 1000 / kMinSampleRate + 1) std::abort();
    const std::optional<QByteArray> checked = checkedWavBytes(bytes);
    if (checked.has_value() != (ms >= 0) || (checked && checked->size() > bytes.size())) std::abort();
    if (Mix_Chunk* chunk = SdlSound::decodeWav(*sdl, bytes)) sdl->FreeChunk(chunk);
    return 0;
}
