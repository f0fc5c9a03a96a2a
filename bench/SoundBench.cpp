// Sound on SDL's silent driver, on the wall clock: a sync play should last
// about as long as its sound (the floor, plain waiting for that long) and an
// async play should return at once. Each row reports its time as a part of
// the sound's length ("of_sound"); the unit test of SdlSound asserts no times.
// A book's title read aloud, made ready when play began, must reach the mixer
// as quickly as an async play of a stored sound does (its budget, against
// AsyncPlay); a line not made ahead is made first, and how long that takes
// on this machine is reported (LineMadeOnRequest), not budgeted.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <chrono>

#include "app/LanguageTexts.h"

#include "platform/services/SdlSound.h"
#include "platform/services/WorkingFolder.h"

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

// Plays quicker than a microsecond are timed a hundred at a time (the
// clock's own cost would be most of one), and each reported as its share.
constexpr int kQuickPlaysATime = 100;

// Each row times its own loop, so that the part of the sound is reported
// from the same run; `times` plays a timing.
template <class Play>
void timedPlays(benchmark::State& state, Play play, int times = 1) {
    if (soundLengthMs() <= 0) return state.SkipWithError("gut2.wav missing from the working folder");
    SdlSound& sound = silentSound();
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < times; ++i) play(sound);
        const auto took = (std::chrono::steady_clock::now() - start) / times;
        total += std::chrono::duration<double, std::micro>(took).count();
        state.SetIterationTime(std::chrono::duration<double>(took).count());
    }
    if (state.iterations() > 0) reportPartOfSound(state, total / double(state.iterations()));
}

void SyncPlay(benchmark::State& state) {
    timedPlays(state, [](SdlSound& sound) { sound.play(kBenchSound, PlayMode::Sync); });
}

void AsyncPlay(benchmark::State& state) {
    timedPlays(state, [](SdlSound& sound) { sound.play(kBenchSound, PlayMode::Async); }, kQuickPlaysATime);
    silentSound().play(QString(), PlayMode::Async);  // stops it
}

// Lets the program's events run (made lines come through them) until
// `done`, for at most `ms` of wall time.
template <class Done>
bool runEventsUntil(Done done, int ms) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return done();
}

// The twelve wanted books' titles of a game, in German, as the game makes
// them ready when play begins.
QStringList twelveTitles(const LanguageTexts& texts) {
    QStringList titles;
    for (int book = 1; book <= 12; ++book) titles << texts.title(book * 37);
    return titles;
}

void ReadPreparedLine(benchmark::State& state) {
    const LanguageTexts texts = LanguageTexts::of(QStringLiteral("de"));
    const QStringList titles = twelveTitles(texts);
    if (texts.empty() || titles.contains(QString())) return state.SkipWithError("texts.txt missing or short");
    SdlSound& sound = silentSound();
    sound.prepare(titles, texts.voice());
    const bool ready = runEventsUntil(
        [&] { return std::all_of(titles.begin(), titles.end(), [&](const QString& t) { return sound.lineReady(t, texts.voice()); }); },
        60000);
    if (!ready) return state.SkipWithError("espeak-ng made no lines");
    int started = 0;
    sound.lineStarted = [&](const QString&) { ++started; };
    int next = 0;
    const Voice voice = texts.voice();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kQuickPlaysATime; ++i) sound.say(titles[next++ % titles.size()], voice);
        state.SetIterationTime(
            std::chrono::duration<double>((std::chrono::steady_clock::now() - start) / kQuickPlaysATime).count());
    }
    sound.say(QString(), texts.voice());
    sound.lineStarted = nullptr;
    if (started != int(state.iterations()) * kQuickPlaysATime)
        return state.SkipWithError("a prepared line did not start in its call");
}

// A line nobody asked for before: from say() until it is handed to the
// mixer, wall time, the making on espeak-ng's thread included.
void LineMadeOnRequest(benchmark::State& state) {
    const LanguageTexts texts = LanguageTexts::of(QStringLiteral("de"));
    if (texts.empty()) return state.SkipWithError("texts.txt missing");
    SdlSound& sound = silentSound();
    int started = 0;
    sound.lineStarted = [&](const QString&) { ++started; };
    static int round = 0;  // every line new, in every repetition
    for (auto _ : state) {
        const QString line = texts.title(400 + round++ % 100);
        const int before = started;
        const auto start = std::chrono::steady_clock::now();
        sound.say(line, texts.voice());
        if (!runEventsUntil([&] { return started > before; }, 30000)) {
            state.SkipWithError("a line was not made");
            break;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    sound.say(QString(), texts.voice());
    sound.lineStarted = nullptr;
}

}  // namespace

BENCHMARK(SoundLengthFloor)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(1);
BENCHMARK(SyncPlay)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(1);
BENCHMARK(AsyncPlay)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(1000);
BENCHMARK(ReadPreparedLine)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(1000);
BENCHMARK(LineMadeOnRequest)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
