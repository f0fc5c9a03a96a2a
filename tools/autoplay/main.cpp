// folianto_autoplay [--hours H] [--seed S] [--no-floors] [--null-view]: plays
// whole games headless on a virtual clock for H hours of game time (3 by
// default), checking the game's rules after every handler, and prints what it
// did, how fast, and how much memory it took. A broken rule ends the run with
// exit code 1; the seed it prints replays the run exactly.
//
// By default it plays on the real windows (on Qt's offscreen platform): keys
// and clicks take the window's own way, and after every handler the screen
// must show what the game's state says. With --null-view it plays the game's
// rules alone, with a view that draws nothing, many times faster.
//
// A run that keeps every rule must also have played: at the end it needs,
// for each virtual hour, a least number of games begun, games won, books
// found and books the rat took back, and its resident memory may grow only
// a little from the second tenth of the run to its end. Each shortfall is
// named and the exit code is 1. --no-floors leaves these out, for runs too
// short to count on (some minutes) or whose memory means nothing (under
// AddressSanitizer). --help tells the options; an option it does not know is
// refused (exit code 2) before anything is played.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStyleFactory>
#include <chrono>
#include <memory>
#include <optional>
#include <cstdio>

#include "Autoplayer.h"
#include "NullHands.h"
#include "WindowHands.h"
#include "app/Startup.h"
#include "platform/services/WorkingFolder.h"
#include "support/HeadlessSession.h"

using namespace folianto;

namespace {

// What a healthy run gives an hour varies with the seed (thirty seeds, three
// hours each): 7 to 17 games begun, 2 to 9.7 won, 176 to 217 books found and
// 44 to 146 taken back by the rat. The floors lie at about half the least of
// these or below: far above what a game gives in which no game begins, Ctrl
// finds nothing, no game is won or the rat stands still.
struct Floor {
    const char* what;
    double perHour;
};
constexpr Floor kGamesFloor{"games begun", 4};
constexpr Floor kWonFloor{"games won", 1};
constexpr Floor kFoundFloor{"books found", 100};
constexpr Floor kTakenBackFloor{"books taken back by the rat", 20};
// Resident memory, from the end of the second tenth of the run to its end;
// a healthy run of three hours grows by 1.6 to 2 MB, mostly in its first half;
// a leak of 200 KB a game shows above the limit within three hours.
constexpr double kMemoryGrowthMb = 4;

// A line of /proc/self/status in megabytes ("VmHWM" the peak, "VmRSS" now).
double memoryMb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(int(qstrlen(field)) + 1).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

constexpr const char* kUsage =
    "Usage: folianto_autoplay [--hours H] [--seed S] [--no-floors] [--null-view]\n"
    "Plays whole games of Folianto headless on a virtual clock, checking the game's\n"
    "rules after every handler, and tells what it did, how fast and how much memory\n"
    "it took. Exit code 1 when a rule breaks or a floor is not met, 2 on wrong use.\n"
    "\n"
    "  --hours H     H hours of game time (default 3; fractions such as 0.5 too)\n"
    "  --seed S      the seed of the player's choices (default: from the clock);\n"
    "                each run prints its own, to replay it exactly\n"
    "  --no-floors   do not require a least number of games, finds and thefts an\n"
    "                hour nor a flat memory (for short runs or sanitizer builds)\n"
    "  --null-view   play the rules alone, with a view that draws nothing (many\n"
    "                times faster), instead of the real windows\n"
    "  --help        show this text\n";

struct RunOptions {
    double hours = 3;
    std::optional<quint64> seed;
    bool floors = true;
    bool nullView = false;
    bool help = false;
    QString error;  // set when the command line cannot be understood
};

RunOptions parseRunOptions(int argc, char** argv) {
    RunOptions o;
    for (int i = 1; i < argc && o.error.isEmpty(); ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        const auto value = [&]() -> QString {
            if (i + 1 < argc) return QString::fromLocal8Bit(argv[++i]);
            o.error = QStringLiteral("%1 needs a value").arg(a);
            return {};
        };
        bool ok = true;
        if (a == QLatin1String("--help")) {
            o.help = true;
        } else if (a == QLatin1String("--no-floors")) {
            o.floors = false;
        } else if (a == QLatin1String("--null-view")) {
            o.nullView = true;
        } else if (a == QLatin1String("--hours")) {
            const QString v = value();
            if (o.error.isEmpty()) o.hours = v.toDouble(&ok);
            if (!ok || o.hours < 0) o.error = QStringLiteral("--hours needs a number of hours, not \"%1\"").arg(v);
        } else if (a == QLatin1String("--seed")) {
            const QString v = value();
            if (o.error.isEmpty()) o.seed = v.toULongLong(&ok);
            if (!ok) o.error = QStringLiteral("--seed needs a whole number, not \"%1\"").arg(v);
        } else if (a.startsWith(QLatin1Char('-'))) {
            o.error = QStringLiteral("unknown option %1").arg(a);
        } else {
            o.error = QStringLiteral("unexpected argument %1").arg(a);
        }
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    // The command line is read before anything of Qt is made: --help and a
    // wrong option answer at once.
    const RunOptions options = parseRunOptions(argc, argv);
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "folianto_autoplay: %s\n%s", qPrintable(options.error), kUsage);
        return 2;
    }
    const double hours = options.hours;
    const quint64 seed = options.seed.value_or(quint64(std::chrono::system_clock::now().time_since_epoch().count()));
    const bool floors = options.floors;
    const bool nullView = options.nullView;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    registerFontSubstitutions({test::generatedRunFolder()});

    std::printf("autoplay: seed %llu (replay with --seed %llu%s), on %s\n", seed, seed,
                nullView ? " --null-view" : "", nullView ? "a view that draws nothing" : "the real windows");
    std::fflush(stdout);

    std::optional<test::HeadlessSession> session;
    std::unique_ptr<autoplay::Hands> hands;
    if (nullView) {
        setWorkingFolder(test::generatedRunFolder());
        hands = std::make_unique<autoplay::NullHands>();
    } else {
        session.emplace();
        hands = std::make_unique<autoplay::WindowHands>(*session);
    }
    VirtualClock& clock = hands->clock();
    autoplay::Autoplayer player(*hands, seed);
    QElapsedTimer real;
    real.start();

    // The first game, then the measure of memory to compare the end with.
    hands->reachMenu();
    player.play(clock.nowMs() + 10 * 60 * 1000);
    const double peakStart = memoryMb("VmHWM:"), residentStart = memoryMb("VmRSS:");
    // The rest in ten parts, with the memory after each, to see it stay flat.
    QStringList resident;
    double residentAfterSecondTenth = 0, residentAtEnd = 0;
    for (int part = 1; part <= 10 && !player.failure(); ++part) {
        player.play(qint64(hours * 3600 * 1000 * part / 10));
        residentAtEnd = memoryMb("VmRSS:");
        if (part == 2) residentAfterSecondTenth = residentAtEnd;
        resident << QStringLiteral("%1").arg(residentAtEnd, 0, 'f', 1);
    }

    const double seconds = real.elapsed() / 1000.0;
    const double virtualHours = clock.nowMs() / 3600000.0;
    const autoplay::Stats& st = player.stats();
    std::printf("autoplay: %.1f virtual hours in %.1f s: %.0fx real time\n", virtualHours, seconds,
                virtualHours * 3600 / std::max(seconds, 0.001));
    std::printf("autoplay: games %d, won %d, left by the door %d; books found %d, taken back by the rat %d "
                "(%d into no shelf, then put back); handlers run %lld; keys %lld, %lld of them through the window\n",
                st.games, st.won, st.leftByDoor, st.found, st.stolen, st.putBack, st.handlers, st.keys,
                st.keysThroughWindow);
    std::printf("autoplay: memory peak %.0f MB after the first ten minutes, %.0f MB at the end; resident %.0f MB, "
                "then after each tenth of the run: %s MB\n",
                peakStart, memoryMb("VmHWM:"), residentStart, qPrintable(resident.join(QStringLiteral(" "))));
    if (player.failure()) {
        std::printf("autoplay: RULE BROKEN at %s\nautoplay: the last actions:\n", qPrintable(*player.failure()));
        for (const QString& action : player.lastActions()) std::printf("  %s\n", qPrintable(action));
        std::printf("autoplay: replay with --seed %llu --hours %g%s\n", seed, hours, nullView ? " --null-view" : "");
        return 1;
    }
    if (!floors) return 0;

    QStringList shortfalls;
    const auto require = [&](const Floor& floor, int count) {
        const double perHour = count / std::max(virtualHours, 0.001);
        std::printf("autoplay: %s: %.1f an hour (floor %g)\n", floor.what, perHour, floor.perHour);
        if (perHour < floor.perHour)
            shortfalls << QStringLiteral("%1: %2 an hour, below the floor of %3")
                              .arg(QString::fromLatin1(floor.what)).arg(perHour, 0, 'f', 1).arg(floor.perHour);
    };
    require(kGamesFloor, st.games);
    require(kWonFloor, st.won);
    require(kFoundFloor, st.found);
    require(kTakenBackFloor, st.stolen);
    const double growth = residentAtEnd - residentAfterSecondTenth;
    std::printf("autoplay: resident memory grew %.1f MB from the second tenth to the end (at most %g)\n", growth,
                kMemoryGrowthMb);
    if (growth > kMemoryGrowthMb)
        shortfalls << QStringLiteral("resident memory grew %1 MB from the second tenth to the end, more than %2 MB")
                          .arg(growth, 0, 'f', 1).arg(kMemoryGrowthMb);
    for (const QString& shortfall : shortfalls) std::printf("autoplay: FLOOR NOT MET: %s\n", qPrintable(shortfall));
    if (!shortfalls.isEmpty()) {
        std::printf("autoplay: replay with --seed %llu --hours %g%s\n", seed, hours, nullView ? " --null-view" : "");
        return 1;
    }
    return 0;
}
