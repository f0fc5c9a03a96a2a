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
//   folianto_soundcheck volume [OUTPUT]
//     The real sound layer on the disk driver plays one sound at its group's
//     volume of 100 %, 50 % and 0 %, then at 100 % with another group turned
//     down to nothing: heard loud, at half its peak, not at all, loud again.
//   folianto_soundcheck cutoff [OUTPUT]
//     Two lines read aloud by the real sound layer, the second asked for
//     while the first is being read: the first is heard from its start and
//     cut off, the second whole, and nothing after it.
//
// Exit code 0 when all holds, 1 when not, 2 on wrong use.

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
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
#include "platform/services/SdlSound.h"
#include "platform/services/SpeechMaker.h"
#include "assets/AssetNames.h"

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
    void speakInstead(const std::map<QString, QString>& lines, const Voice& voice) override {
        real_.speakInstead(lines, voice);
    }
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
    // The announcement's steps are the original's files; a further language
    // speaks its own lines in their places, and the chime is everyone's.
    const QStringList expected = {"gut2.wav", "gut2.wav", "gef.wav", "11.wav", "leer.wav"};
    std::printf("the announcement in the language %s\n", qPrintable(language));

    std::vector<TimedPlay> plays;
    std::map<QString, std::vector<qint16>> spoken;  // the lines spoken in files' places, as played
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
        for (const QString& name : expected)
            if (std::vector<qint16> line = real.spokenInstead(name); !line.empty()) spoken[name] = std::move(line);
    }  // the device closes: all is written
    const bool original = language == QLatin1String(language::kOriginal);
    // "Good", "found" and the count are the language's; the chime is everyone's.
    if (!original && spoken.size() != 3)
        fail("the language %s spoke %d of its three lines", qPrintable(language), int(spoken.size()));
    if (original && !spoken.empty()) fail("the original spoke lines instead of its files");
    const auto samplesOf = [&](const QString& name) -> std::optional<std::vector<qint16>> {
        if (const auto line = spoken.find(name); line != spoken.end()) return line->second;
        return readWavSamples(QDir(test::generatedRunFolder()).filePath(name));
    };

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

// Lets the game's events run for `ms` of wall time (lines are handed over
// through them).
void runEvents(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Points the disk driver at `outputPath`.
void writeSoundTo(const QString& outputPath) {
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(outputPath));
}

// The runs of sound in an output, split where it stays silent for longer
// than `gapMs`: each one's first and last frame and its loudest sample.
struct Stretch {
    qint64 from, to;
    int peak;
};
std::vector<Stretch> stretchesOf(const Output& out, double gapMs) {
    std::vector<Stretch> stretches;
    const qint64 gap = qint64(gapMs * kRate / 1000);
    for (qint64 i = 0; i < qint64(out.left.size()); ++i) {
        const int level = std::max(std::abs(int(out.left[i])), std::abs(int(out.right[i])));
        if (level <= kTolerance) continue;
        if (stretches.empty() || i - stretches.back().to > gap) stretches.push_back({i, i, 0});
        stretches.back().to = i;
        stretches.back().peak = std::max(stretches.back().peak, level);
    }
    return stretches;
}

int volume(const QString& outputPath) {
    writeSoundTo(outputPath);
    setWorkingFolder(test::generatedRunFolder());
    const QString name = asset::kComputerYes;
    const auto sound = samplesOf(name);
    if (!sound) return 2;
    {
        SdlSound real;
        real.open();
        if (!real.hasDevice()) {
            fail("no audio device on SDL's disk driver");
            return 1;
        }
        for (int percent : {100, 50, 0}) {
            real.setVolume(SoundGroup::Effects, percent);
            real.play(name, PlayMode::Sync, SoundGroup::Effects);
            QThread::msleep(300);
        }
        real.setVolume(SoundGroup::Effects, 100);
        real.setVolume(SoundGroup::Speech, 0);
        real.setVolume(SoundGroup::Tune, 0);
        real.play(name, PlayMode::Sync, SoundGroup::Effects);
        QThread::msleep(300);
    }
    const std::optional<Output> out = readOutput(outputPath);
    if (!out) {
        fail("no output in %s", qPrintable(outputPath));
        return 1;
    }
    const std::vector<Stretch> heard = stretchesOf(*out, 150);
    std::printf("%s played at 100 %%, 50 %%, 0 %% and 100 %% with the other groups at 0 %%:\n", qPrintable(name));
    for (const Stretch& s : heard)
        std::printf("  heard from %.3f s to %.3f s, peak %d\n", ms(s.from) / 1000, ms(s.to) / 1000, s.peak);
    if (heard.size() != 3) {
        fail("%zu stretches of sound heard, not 3 (loud, half, loud; nothing at 0 %%)", heard.size());
        return 1;
    }
    const double half = double(heard[1].peak) / heard[0].peak;
    const double again = double(heard[2].peak) / heard[0].peak;
    std::printf("at 50 %% the peak is %.3f of the full one; with the other groups silent %.3f\n", half, again);
    if (half < 0.45 || half > 0.55) fail("at 50 %% the peak is %.3f of the full one, not about a half", half);
    if (again < 0.98 || again > 1.02) fail("another group's volume changed this one's (%.3f)", again);
    if (!findWhole(*out, *sound, 0)) fail("%s is not heard whole at 100 %%", qPrintable(name));
    return failed ? 1 : 0;
}

int cutOff(const QString& outputPath) {
    writeSoundTo(outputPath);
    const Voice voice{QStringLiteral("de")};
    const QString first = QStringLiteral("Pello sucht in der großen Bücherei zwölf Bücher, und die Leseratte "
                                         "will sie ihm wieder wegnehmen.");
    const QString second = QStringLiteral("Das gesuchte Buch ist hier.");
    constexpr int kCutAfterMs = 800;
    std::vector<qint16> firstSamples, secondSamples;
    {
        SdlSound real;
        real.open();
        if (!real.hasDevice()) {
            fail("no audio device on SDL's disk driver");
            return 1;
        }
        QStringList started;
        real.lineStarted = [&](const QString& text) { started << text; };
        real.say(first, voice);
        for (int i = 0; i < 400 && started.isEmpty(); ++i) runEvents(50);
        runEvents(kCutAfterMs);
        real.say(second, voice);
        for (int i = 0; i < 400 && started.size() < 2; ++i) runEvents(50);
        if (started != QStringList{first, second}) {
            fail("the lines did not both start, in order (is espeak-ng's voice \"%s\" there?)", qPrintable(voice.name));
            return 1;
        }
        // What the mixer was given for each: espeak-ng makes a line a little
        // differently each time, so only the kept one is the one heard.
        firstSamples = real.keptLine(first, voice);
        secondSamples = real.keptLine(second, voice);
        runEvents(int(ms(qint64(secondSamples.size()))) + 400);
    }
    std::printf("the first line is %.3f s long, the second %.3f s; the second was asked for %d ms into the first\n",
                ms(qint64(firstSamples.size())) / 1000, ms(qint64(secondSamples.size())) / 1000, kCutAfterMs);
    const std::optional<Output> out = readOutput(outputPath);
    if (!out) {
        fail("no output in %s", qPrintable(outputPath));
        return 1;
    }
    // The first line's opening, as much as is surely heard before the cut.
    const std::vector<qint16> opening(firstSamples.begin(),
                                      firstSamples.begin() + std::min<qint64>(kRate * (kCutAfterMs / 2) / 1000,
                                                                               qint64(firstSamples.size())));
    const auto openingAt = findWhole(*out, opening, 0);
    const auto secondAt = findWhole(*out, secondSamples, 0);
    if (!openingAt) fail("the first line is not heard from its start");
    if (findWhole(*out, firstSamples, 0)) fail("the first line is heard whole: the second did not cut it off");
    if (!secondAt) fail("the second line is not heard whole");
    if (openingAt && secondAt) {
        std::printf("the first line heard from %.3f s and cut off after %.3f s; the second whole from %.3f s\n",
                    ms(*openingAt) / 1000, ms(*secondAt - *openingAt) / 1000, ms(*secondAt) / 1000);
        if (*secondAt < *openingAt) fail("the second line is heard before the first");
        const qint64 end = *secondAt + qint64(secondSamples.size());
        if (!out->silent(end, qint64(out->left.size()))) fail("something is heard after the second line");
    }
    return failed ? 1 : 0;
}

constexpr const char* kUsage =
    "Usage: folianto_soundcheck heard OUTPUT WAV...\n"
    "       folianto_soundcheck announce [--lang L] [OUTPUT]\n"
    "       folianto_soundcheck volume [OUTPUT]\n"
    "       folianto_soundcheck cutoff [OUTPUT]\n"
    "The game's sounds as they are really heard: SDL's disk driver writes what the\n"
    "mixer plays into a file, sample for sample.\n"
    "\n"
    "  heard     judges such a file OUTPUT: not silence, and each WAV's own samples\n"
    "            play in it whole, in the order given\n"
    "  announce  a wanted book found with Ctrl: its announcement is heard whole and\n"
    "            in order, and every sync play returns once its sound has played;\n"
    "            --lang L: in the language L (else the original)\n"
    "  volume    one sound at its group's volume of 100 %, 50 % and 0 %, and with\n"
    "            another group turned down\n"
    "  cutoff    a line read aloud cut off by the next one, which is heard whole\n"
    "  OUTPUT    the file the disk driver writes (default: a temporary file)\n"
    "  --help    show this text\n"
    "Exit code 0 when all holds, 1 when not, 2 on wrong use.\n";

int wrongUse(const QString& what) {
    std::fprintf(stderr, "folianto_soundcheck: %s\n%s", qPrintable(what), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const QStringList args = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i) list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    if (args.contains(QStringLiteral("--help"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const QString mode = args.value(0);
    // The only option is announce's --lang; anything else with a dash is wrong.
    for (int i = 0; i < args.size(); ++i) {
        if (mode == "announce" && args[i] == "--lang")
            ++i;
        else if (args[i].startsWith('-'))
            return wrongUse(QStringLiteral("unknown option %1").arg(args[i]));
    }
    if (mode == "heard") {
        if (args.size() < 3) return wrongUse(QStringLiteral("heard needs the OUTPUT and at least one WAV"));
        return heard(args[1], args.mid(2));
    }
    if (mode != "announce" && mode != "volume" && mode != "cutoff")
        return wrongUse(mode.isEmpty() ? QStringLiteral("no command given") : QStringLiteral("unknown command %1").arg(mode));
    QString language = QString::fromLatin1(language::kOriginal);
    QStringList rest = args.mid(1);
    if (mode == "announce" && !rest.isEmpty() && rest[0] == "--lang") {
        if (rest.size() < 2) return wrongUse(QStringLiteral("--lang needs a language, such as en"));
        language = rest[1];
        rest = rest.mid(2);
    }
    if (rest.size() > 1 || (!rest.isEmpty() && rest[0].startsWith('-')))
        return wrongUse(QStringLiteral("%1 takes at most one OUTPUT%2")
                            .arg(mode, mode == "announce" ? QStringLiteral(", after --lang L") : QString()));

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    registerFontSubstitutions({test::generatedRunFolder()});
    QTemporaryDir scratch;
    const QString output = rest.size() == 1 ? rest[0] : scratch.filePath(mode + QStringLiteral(".raw"));
    if (mode == "volume") {
        const int result = volume(output);
        if (result == 0) std::printf("each group plays at its own volume\n");
        return result;
    }
    if (mode == "cutoff") {
        const int result = cutOff(output);
        if (result == 0) std::printf("a new line read aloud cuts off the one before it and is heard whole\n");
        return result;
    }
    const int result = announce(output, language);
    std::printf(result == 0 ? "the announcement is heard in order; every sync play returned when its sound had ended\n"
                            : "");
    return result;
}
