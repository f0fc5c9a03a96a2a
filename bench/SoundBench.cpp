// Sound on SDL's silent driver, on the wall clock: a sync play should last
// about as long as its sound (the floor, plain waiting for that long) and an
// async play should return at once. Each row reports its time as a part of
// the sound's length ("of_sound"); the unit test of SdlSound asserts no times.
#include <benchmark/benchmark.h>

#include <QThread>
#include <chrono>

#include "platform/SdlSound.h"
#include "platform/WorkingFolder.h"

using namespace folianto;

namespace {

const QString kBenchSound = QStringLiteral("gut2.wav");

SdlSound& silentSound() {
    static SdlSound* sound = [] {
        qputenv("SDL_AUDIODRIVER", "dummy");  // the same silent device wherever it runs
        auto* made = new SdlSound;            // kept to the end of the program
        made->open();
        return made;
    }();
    return *sound;
}

int soundLengthMs() {
    return wavDurationMs(findWorkingFile(kBenchSound));
}

void reportPartOfSound(benchmark::State& state, double microseconds) {
    const int length = soundLengthMs();
    if (length > 0) state.counters["of_sound"] = microseconds / (length * 1000.0);
}

void SoundLengthFloor(benchmark::State& state) {
    const int length = soundLengthMs();
    if (length <= 0) return state.SkipWithError("gut2.wav missing from the working folder");
    for (auto _ : state) QThread::msleep(ulong(length));
}

// Each row times its own loop, so that the part of the sound is reported
// from the same run.
template <class Play>
void timedPlays(benchmark::State& state, Play play) {
    if (soundLengthMs() <= 0) return state.SkipWithError("gut2.wav missing from the working folder");
    SdlSound& sound = silentSound();
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        play(sound);
        const auto took = std::chrono::steady_clock::now() - start;
        total += std::chrono::duration<double, std::micro>(took).count();
        state.SetIterationTime(std::chrono::duration<double>(took).count());
    }
    if (state.iterations() > 0) reportPartOfSound(state, total / double(state.iterations()));
}

void SyncPlay(benchmark::State& state) {
    timedPlays(state, [](SdlSound& sound) { sound.play(kBenchSound, PlayMode::Sync); });
}

void AsyncPlay(benchmark::State& state) {
    timedPlays(state, [](SdlSound& sound) { sound.play(kBenchSound, PlayMode::Async); });
    silentSound().play(QString(), PlayMode::Async);  // stops it
}

}  // namespace

BENCHMARK(SoundLengthFloor)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(1);
BENCHMARK(SyncPlay)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(1);
BENCHMARK(AsyncPlay)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(50);
