// folianto_soundcheck: the game's sounds as they are really heard. SDL's disk
// driver writes what the mixer plays into a file, sample for sample.
//
//   folianto_soundcheck heard OUTPUT WAV...
//     Judges such a file: how many samples, how many of them loud (it must
//     not be silence), and that each WAV's own samples play in it whole, in
//     the order given.
//   folianto_soundcheck announce [--lang L] [OUTPUT]
//     A game on the test seam with the real sound layer on the disk driver
//     (writing to OUTPUT, by default a temporary file), in the language L
//     (else the original): a wanted book is found with Ctrl. Its announcement,
//     in that language's voice, must be heard whole, in order, each sound
//     after the one before with nothing else between; every sync play must
//     return once its sound has played out, and not much later.
//
// Exit code 0 when all holds, 1 when not, 2 on wrong use.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStyleFactory>
#include <QThread>
#include <QTemporaryDir>
#include <cstdio>

#include "Heard.h"
#include "app/Startup.h"
#include "game/PlaySupport.h"
#include "platform/SdlSound.h"

using namespace folianto;
using namespace folianto::soundcheck;

namespace {

// A heard output is not silence: the title tune keeps about half its samples loud.
constexpr double kMinLoudShare = 0.25;

// The mixer plays in buffers of 1024 frames (46 ms): a sound starts at the
// next buffer and ends somewhere inside one, so a sync play can return up to
// a buffer before its length has passed since the call; the disk driver keeps
// time only roughly (about 1% fast), and the game polls every 5 ms.
constexpr double kEarlyMs = 80;
// A sync play that has returned lets the next sound start within a buffer or
// two; its own limit is the sound's length plus 250 ms.
constexpr double kLateMs = 150;

bool failed = false;

void fail(const char* format, auto... args) {
    std::printf("FAILED: ");
    std::printf(format, args...);
    std::printf("\n");
    failed = true;
}

// One play of the game, with how long it held the game (wall clock).
struct TimedPlay {
    QString name;
    PlayMode mode;
    double heldMs;
};

// Passes every play to the real sound and times it.
class TimedSound : public Sound {
public:
    explicit TimedSound(Sound& real) : real_(real) {}
    void play(const QString& fileName, PlayMode mode, SoundGroup group) override {
        QElapsedTimer held;
        held.start();
        real_.play(fileName, mode, group);
        plays.push_back({fileName, mode, held.nsecsElapsed() / 1e6});
    }
    void setVolume(SoundGroup group, int percent) override { real_.setVolume(group, percent); }
    void say(const QString& text, const Voice& voice) override { real_.say(text, voice); }
    void prepare(const QStringList& texts, const Voice& voice) override { real_.prepare(texts, voice); }
    std::vector<TimedPlay> plays;

private:
    Sound& real_;
};

std::optional<std::vector<qint16>> samplesOf(const QString& name) {
    return readWavSamples(QDir(test::generatedRunFolder()).filePath(name));
}

int heard(const QString& outputPath, const QStringList& wavPaths) {
    const std::optional<Output> out = readOutput(outputPath);
    if (!out) {
        fail("no output in %s", qPrintable(outputPath));
        return 1;
    }
    const qint64 loud = out->loudSamples();
    const double share = out->samples() ? double(loud) / double(out->samples()) : 0;
    std::printf("%s: %lld samples (%.2f s of stereo), %lld loud (%.0f%%)\n", qPrintable(outputPath),
                qlonglong(out->samples()), ms(qint64(out->left.size())) / 1000, qlonglong(loud), share * 100);
    if (share < kMinLoudShare) fail("%.0f%% loud is silence, not a tune (at least %.0f%%)", share * 100, kMinLoudShare * 100);
    qint64 from = 0;
    for (const QString& path : wavPaths) {
        const QString name = QFileInfo(path).fileName();
        const auto sound = readWavSamples(path);
        if (!sound) return 2;
        const auto at = findWhole(*out, *sound, from);
        if (!at) {
            fail("%s (%.3f s) is not heard whole after %.3f s", qPrintable(name), ms(qint64(sound->size())) / 1000,
                 ms(from) / 1000);
            continue;
        }
        std::printf("%s (%.3f s) heard whole at %.3f s\n", qPrintable(name), ms(qint64(sound->size())) / 1000,
                    ms(*at) / 1000);
        from = *at + qint64(sound->size());
    }
    return failed ? 1 : 0;
}

// A first find: the wanted book of slot 3 in a shelf under the hero, Ctrl.
// Returns the plays of the announcement.
std::vector<TimedPlay> findABook(TimedSound& sound, const QString& language) {
    test::HeadlessSession s(test::generatedRunFolder(), &sound, language);
    s.activateGame();
    test::startGame(s);
    if (!s.game.context().running) {
        fail("the game did not start");
        return {};
    }
    test::clearLibrary(s);
    test::standHeroAt(s, 1000, 1000);
    test::wantedInShelf(s, 3, 5, 960, 950);
    test::rebuildWorld(s);
    sound.plays.clear();
    test::pressCtrl(s);
    if (s.state().wanted[3] != kFound) fail("Ctrl on the shelf found no book");
    return sound.plays;
}

int announce(const QString& outputPath, const QString& language) {
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(outputPath));
    // The spoken lines are the language's own, from its folder; the chime is everyone's.
    const QString own = language == QLatin1String(language::kOriginal) ? QString() : "lang/" + language + "/";
    const QStringList expected = {own + "gut2.wav", own + "gut2.wav", own + "gef.wav", own + "11.wav", "leer.wav"};
    std::printf("the announcement in the language %s\n", qPrintable(language));

    std::vector<TimedPlay> plays;
    {
        SdlSound real;
        real.open();
        if (!real.hasDevice()) {
            fail("no audio device on SDL's disk driver");
            return 1;
        }
        TimedSound timed(real);
        plays = findABook(timed, language);
        QThread::msleep(300);  // some silence after the last sound
    }  // the device closes: all is written

    std::printf("the game played:");
    for (const TimedPlay& p : plays)
        std::printf(" %s%s", qPrintable(p.name), p.mode == PlayMode::Sync ? "" : " (async)");
    std::printf("\n");

    const std::optional<Output> out = readOutput(outputPath);
    if (!out) {
        fail("no output in %s", qPrintable(outputPath));
        return 1;
    }
    std::printf("%s: %lld samples (%.2f s of stereo), %lld loud\n", qPrintable(outputPath),
                qlonglong(out->samples()), ms(qint64(out->left.size())) / 1000, qlonglong(out->loudSamples()));

    // Heard in order, each whole, nothing between, each soon after the one before.
    qint64 from = 0;
    std::optional<qint64> lastEnd;
    for (const QString& name : expected) {
        const auto sound = samplesOf(name);
        if (!sound) return 2;
        const auto at = findWhole(*out, *sound, from);
        if (!at) {
            fail("%s is not heard whole after %.3f s", qPrintable(name), ms(from) / 1000);
            break;
        }
        const qint64 end = *at + qint64(sound->size());
        std::printf("%-17s %.3f s long, heard whole at %.3f s to %.3f s", qPrintable(name),
                    ms(qint64(sound->size())) / 1000, ms(*at) / 1000, ms(end) / 1000);
        if (lastEnd) std::printf(", %.0f ms after the one before", ms(*at - *lastEnd));
        std::printf("\n");
        if (lastEnd && !out->silent(*lastEnd, *at)) fail("something else is heard before %s", qPrintable(name));
        if (lastEnd && ms(*at - *lastEnd) > kLateMs)
            fail("%s starts more than %.0f ms after the one before", qPrintable(name), kLateMs);
        lastEnd = end;
        from = end;
        if (name == expected.back() && !out->silent(end, qint64(out->left.size())))
            fail("something is heard after the announcement");
    }

    // Each sync play held the game for its sound's length.
    for (const TimedPlay& p : plays) {
        const auto sound = samplesOf(p.name);
        if (!sound) return 2;
        const double length = ms(qint64(sound->size()));
        std::printf("sync play of %-17s returned after %4.0f ms; the sound is %4.0f ms long\n", qPrintable(p.name),
                    p.heldMs, length);
        if (p.mode != PlayMode::Sync) fail("%s was not played sync", qPrintable(p.name));
        if (p.heldMs < length - kEarlyMs) fail("the sync play of %s returned before its sound ended", qPrintable(p.name));
        if (p.heldMs > length + kLateMs) fail("the sync play of %s returned long after its sound ended", qPrintable(p.name));
    }
    return failed ? 1 : 0;
}

int usage() {
    std::fprintf(stderr, "usage: folianto_soundcheck heard OUTPUT WAV...\n"
                         "       folianto_soundcheck announce [--lang L] [OUTPUT]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const QStringList args = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i) list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    if (args.size() >= 3 && args[0] == "heard") return heard(args[1], args.mid(2));
    if (args.isEmpty() || args[0] != "announce") return usage();
    QString language = QString::fromLatin1(language::kOriginal);
    QStringList rest = args.mid(1);
    if (rest.size() >= 2 && rest[0] == "--lang") {
        language = rest[1];
        rest = rest.mid(2);
    }
    if (rest.size() > 1 || (!rest.isEmpty() && rest[0].startsWith('-'))) return usage();

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    registerFontSubstitutions();
    QTemporaryDir scratch;
    const QString output = rest.size() == 1 ? rest[0] : scratch.filePath(QStringLiteral("announce.raw"));
    const int result = announce(output, language);
    std::printf(result == 0 ? "the announcement is heard in order; every sync play returned when its sound had ended\n"
                            : "");
    return result;
}
