// folianto_autoplay [--hours H] [--seed S]: plays whole games headless on a
// virtual clock for H hours of game time (3 by default), checking the game's
// rules after every handler, and prints what it did, how fast, and how much
// memory it took. A broken rule ends the run with exit code 1; the seed it
// prints replays the run exactly.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStyleFactory>
#include <chrono>
#include <cstdio>

#include "Autoplayer.h"
#include "app/ScreenSupport.h"
#include "app/Startup.h"

using namespace folianto;

namespace {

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
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QStringLiteral("--hours")) hours = args[i + 1].toDouble();
        if (args[i] == QStringLiteral("--seed")) seed = args[i + 1].toULongLong();
    }
    std::printf("autoplay: seed %llu (replay with --seed %llu)\n", seed, seed);
    std::fflush(stdout);

    test::HeadlessSession session;
    autoplay::Autoplayer player(session, seed);
    QElapsedTimer real;
    real.start();

    // The first game, then the measure of memory to compare the end with.
    test::reachMenu(session);
    player.play(session.clock.nowMs() + 10 * 60 * 1000);
    const double peakStart = memoryMb("VmHWM:"), residentStart = memoryMb("VmRSS:");
    // The rest in ten parts, with the memory after each, to see it stay flat.
    QStringList resident;
    for (int part = 1; part <= 10 && !player.failure(); ++part) {
        player.play(qint64(hours * 3600 * 1000 * part / 10));
        resident << QStringLiteral("%1").arg(memoryMb("VmRSS:"), 0, 'f', 0);
    }

    const double seconds = real.elapsed() / 1000.0;
    const double virtualHours = session.clock.nowMs() / 3600000.0;
    const autoplay::Stats& st = player.stats();
    std::printf("autoplay: %.1f virtual hours in %.1f s: %.0fx real time\n", virtualHours, seconds,
                virtualHours * 3600 / std::max(seconds, 0.001));
    std::printf("autoplay: games %d, won %d, left by the door %d; books found %d, taken back by the rat %d; "
                "handlers run %lld\n",
                st.games, st.won, st.leftByDoor, st.found, st.stolen, st.handlers);
    std::printf("autoplay: memory peak %.0f MB after the first ten minutes, %.0f MB at the end; resident %.0f MB, "
                "then after each tenth of the run: %s MB\n",
                peakStart, memoryMb("VmHWM:"), residentStart, qPrintable(resident.join(QStringLiteral(" "))));
    if (player.failure()) {
        std::printf("autoplay: RULE BROKEN at %s\nautoplay: the last actions:\n", qPrintable(*player.failure()));
        for (const QString& action : player.lastActions()) std::printf("  %s\n", qPrintable(action));
        std::printf("autoplay: replay with --seed %llu --hours %g\n", seed, hours);
        return 1;
    }
    return 0;
}
