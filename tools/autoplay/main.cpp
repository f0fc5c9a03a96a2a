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
// AddressSanitizer).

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

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    registerFontSubstitutions();

    double hours = 3;
    quint64 seed = quint64(std::chrono::system_clock::now().time_since_epoch().count());
    bool floors = true;
    bool nullView = false;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--no-floors")) floors = false;
        if (args[i] == QStringLiteral("--null-view")) nullView = true;
        if (i + 1 == args.size()) continue;
        if (args[i] == QStringLiteral("--hours")) hours = args[i + 1].toDouble();
        if (args[i] == QStringLiteral("--seed")) seed = args[i + 1].toULongLong();
    }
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
