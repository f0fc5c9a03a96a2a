// folianto_scenes [--lang L] [OUT_DIR]: plays a game through its main moments
// in a real window (in an X server such as Xvfb, or a Wayland compositor) and
// saves a picture of the game at each, named after the moment, into OUT_DIR
// (else the current folder); in the language L (a code of the run folder's
// languages), else the original.
// Each picture is told on standard output, with any text that cannot be read
// whole on it. Qt's own options (-platform NAME and the like) are taken too.

#include <QApplication>
#include <QFile>
#include <algorithm>
#include <QDir>
#include <QScreen>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/Startup.h"
#include "app/TextFit.h"
#include "game/PlaySupport.h"

using namespace folianto;
using namespace folianto::test;

namespace {

QString outDir;

// Where each text shown on the picture stands, in the picture's pixels, a
// line each: the control's name and the rectangle of its words ("Label7 112
// 192 68 22"), without a button's box or circle, for a reader of letters to
// read each alone.
void writeWhereTheWordsAre(HeadlessSession& s, const QString& file, qreal scale) {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) return;
    for (QWidget* control : s.game.findChildren<QWidget*>()) {
        if (!control->isVisible() || !showsText(*control)) continue;
        const QRect words = lettersOf(*control).value_or(textInk(*control));
        const QRect place(control->mapTo(&s.game, words.topLeft()) * scale, words.size() * scale);
        out.write(QStringLiteral("%1 %2 %3 %4 %5\n")
                      .arg(control->objectName())
                      .arg(place.x())
                      .arg(place.y())
                      .arg(place.width())
                      .arg(place.height())
                      .toUtf8());
    }
}

void shoot(HeadlessSession& s, const char* name) {
    s.game.repaint();
    QCoreApplication::processEvents();
    // An X server lets us read the screen. A Wayland compositor lets no
    // program read it, so there the picture is what the game area draws.
    QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(0);
    // The screen's picture is in its own pixels, the game's place in Qt's
    // (the same unless Qt scales, QT_SCALE_FACTOR).
    const qreal scale = picture.devicePixelRatio();
    const QRect place(s.game.mapToGlobal(QPoint(0, 0)) * scale, s.game.size() * scale);
    picture = picture.isNull() ? s.game.grab() : picture.copy(place);
    const QString file = QDir(outDir).filePath(QStringLiteral("%1.png").arg(name));
    if (picture.isNull() || !picture.save(file)) {
        std::fprintf(stderr, "scenes: could not save the picture %s\n", qPrintable(file));
        std::exit(1);
    }
    std::printf("%s\n", qPrintable(file));
    for (const QString& problem : textProblems(s.game)) std::printf("  %s\n", qPrintable(problem));
    writeWhereTheWordsAre(s, QDir(outDir).filePath(QStringLiteral("%1.texts").arg(name)), scale);
}

// The first shelf holding the book of wanted slot k.
int shelfOf(HeadlessSession& s, int k) {
    for (int i = 1; i <= kShelfCount; ++i)
        if (s.state().shelfBook[i] == s.state().wantedBook(k)) return i;
    return 0;
}

// Walks the hero onto shelf i, the view following him.
void goToShelf(HeadlessSession& s, int i) {
    standHeroAt(s, s.state().shelfX[i] + 30, s.state().shelfY[i] + 20);
    s.advance(400);
}

constexpr const char* kUsage =
    "Usage: folianto_scenes [--lang L] [OUT_DIR]\n"
    "Plays a game of Folianto through its main moments in a real window (in an X\n"
    "server such as Xvfb, or a Wayland compositor) and saves a picture of the game\n"
    "at each, named after the moment, into OUT_DIR (default: the current folder).\n"
    "Tells each picture on standard output, with any text that cannot be read whole.\n"
    "\n"
    "  --lang L   play in the language L (a code of the run folder's languages);\n"
    "             without it in the game's original\n"
    "  --help     show this text\n"
    "Qt's own options (such as -platform NAME) are taken too.\n";

int refuse(const QString& what) {
    std::fprintf(stderr, "folianto_scenes: %s\n%s", qPrintable(what), kUsage);
    return 2;
}

// The command line before Qt has taken its own options, so that --help and
// a wrong option of ours answer without a window system: a single dash may
// still be Qt's, a double dash is ours.
std::optional<int> answeredAtOnce(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QLatin1String("--help")) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (a == QLatin1String("--lang"))
            ++i;
        else if (a.startsWith(QLatin1String("--")))
            return refuse(QStringLiteral("unknown option %1").arg(a));
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> answered = answeredAtOnce(argc, argv)) return *answered;
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    registerFontSubstitutions({test::generatedRunFolder()});
    QString spoken = QString::fromLatin1(language::kOriginal);
    outDir = QStringLiteral(".");
    // What Qt left of the command line is all ours.
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--lang")) {
            if (i + 1 >= args.size()) return refuse(QStringLiteral("--lang needs a language, such as en"));
            spoken = args[++i];
        } else if (args[i].startsWith(QLatin1Char('-'))) {
            return refuse(QStringLiteral("unknown option %1").arg(args[i]));
        } else {
            outDir = args[i];
        }
    }
    QDir().mkpath(outDir);

    HeadlessSession s(generatedRunFolder(), nullptr, spoken);
    s.activateGame();
    s.advance(8000);
    shoot(s, "01-title");
    reachMenu(s);
    shoot(s, "02-menu");
    // The help, at its top and scrolled to its foot.
    s.click("Label30");
    shoot(s, "02a-help");
    s.ui().ScrollBar1->setValue(s.ui().ScrollBar1->maximum() / 2);
    shoot(s, "02b-help-middle");
    s.ui().ScrollBar1->setValue(s.ui().ScrollBar1->maximum());
    shoot(s, "02c-help-foot");
    s.click("Label32");
    // The settings page, behind the gear.
    s.click("Image28");
    shoot(s, "02d-settings");
    s.click("Label40");
    s.click("RadioButton3");
    startPlay(s);
    s.advance(1000);
    shoot(s, "03-play");

    // A wanted book: found, with its popup.
    const int shelf = shelfOf(s, 1);
    if (shelf) {
        goToShelf(s, shelf);
        shoot(s, "04-at-a-shelf");
        int pump = 0;
        atNextPumps(2, [&] {
            if (++pump == 2) shoot(s, "05-found-popup");
        });
        pressCtrl(s);
        s.advance(300);
        shoot(s, "06-after-the-find");
    }
    s.click("Image13");
    s.advance(16 * 200);
    shoot(s, "07-overview");
    s.click("Image13");
    s.advance(15 * 200);

    // A search computer: the terminal, a choice, the map.
    GameState& g = s.state();
    standHeroAt(s, g.computerX[1] + 20, g.computerY[1] + 20);
    s.advance(400);
    s.random().script({0});
    pressCtrl(s);
    shoot(s, "08-terminal");
    s.click("s2");
    shoot(s, "09-search-map");
    s.advance(1000);  // looked at: a press at once would still belong to the choice
    s.click("suchfilm");
    s.advance(300);

    // The items.
    standHeroAt(s, std::max(0, g.driverX - 10), std::min(1850, std::max(0, g.driverY - 10)));
    s.advance(400);
    pressCtrl(s);
    s.advance(400);
    shoot(s, "10-screwdriver");

    // The library map.
    s.click("PaintBox1");
    shoot(s, "13-library-map");
    s.click("PaintBox1");

    // The developers' monitor, with its lists, and the error notice.
    s.key(Qt::Key_U, Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    s.click("Button2");
    s.click("Button1");
    s.game.context().showError(QT_TRANSLATE_NOOP("Notice", "Fehler beim Image öffnen"));
    shoot(s, "13a-monitor-and-notice");
    s.click("Button2");
    s.key(Qt::Key_U, Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);

    // A bookworm crawling, seen from close by.
    standHeroAt(s, std::clamp(g.wormX[1] + 120, 0, 1950), std::clamp(g.wormY[1] + 40, 0, 1850));
    s.advance(1500);
    shoot(s, "14-bookworm");

    // The rat at each difficulty: one second after starting 300 pixels away.
    const std::pair<const char*, int> levels[] = {{"15-rat-leicht", 5}, {"16-rat-normal", 10}, {"17-rat-schwer", 15}};
    for (const auto& [name, pace] : levels) {
        g.ratSpeed = pace;
        standHeroAt(s, 1000, 1000);
        putRatAt(s, 700, 1000);
        s.advance(1000);
        shoot(s, name);
    }

    // The rat takes a found book back.
    if (const int shelf3 = shelfOf(s, 3)) {
        goToShelf(s, shelf3);
        pressCtrl(s);
        putRatAt(s, g.heroOldX - 80, g.heroOldY);
        s.sound.clear();
        s.advance(300);
        std::printf("sounds after the catch: %s\n", qPrintable(s.soundNames().join(' ')));
        s.click("Image13");
        s.advance(16 * 200);
        shoot(s, "18-stolen-back");
        s.click("Image13");
        s.advance(15 * 200);
    }

    // Every book still wanted found, one after the other, in a shelf put
    // under Pello: the last one wins.
    standHeroAt(s, 1000, 1000);
    for (int k = 1; k <= 12; ++k) {
        if (g.wanted[k] == kFound) continue;
        wantedInShelf(s, k, 1, 960, 950);
        pressCtrl(s);
    }
    s.advance(16 * 200);
    shoot(s, "11-won");
    s.click("Image13");
    s.advance(15 * 200);
    shoot(s, "12-menu-after");
    return 0;
}
