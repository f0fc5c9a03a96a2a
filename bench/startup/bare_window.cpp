// The floor of the start-up benchmark: a bare Qt window shown as the game's
// window is, borderless and covering the screen, with nothing in it.
// bare_window [--help]; Qt's own options (-platform NAME and the like) are
// taken too.

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <cstring>

namespace {

const char* const kUsage =
    "Usage: bare_window\n"
    "Shows a bare Qt window as the game shows its window, borderless and covering\n"
    "the screen, with nothing in it, until it is closed: the floor bench/startup.sh\n"
    "measures the game's start against.\n"
    "\n"
    "  --help   show this text\n"
    "Qt's own options (such as -platform NAME) are taken too.\n";

int refuse(const char* argument) {
    std::fprintf(stderr, "bare_window: %s %s\n%s", argument[0] == '-' ? "unknown option" : "unexpected argument",
                 argument, kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Before Qt takes its own options, which have one dash: ours have two,
    // and --help needs no window system.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strncmp(argv[i], "--", 2) == 0) return refuse(argv[i]);
    }
    QApplication app(argc, argv);
    if (argc > 1) return refuse(argv[1]);  // what Qt did not take
    QWidget window(nullptr, Qt::FramelessWindowHint);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) window.setGeometry(screen->geometry());
    window.showFullScreen();
    return app.exec();
}
