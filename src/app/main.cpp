// Folianto: Pello searches a library for twelve wanted books.

#include <QApplication>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "app/DesktopEntry.h"
#include "app/Form1.h"
#include "app/Form2.h"
#include "app/Startup.h"
#include "platform/ControlLooks.h"
#include "platform/Platform.h"
#include "platform/RealClock.h"
#include "platform/SdlSound.h"
#include "platform/WindowQuery.h"

int main(int argc, char** argv) {
    using namespace folianto;
    const DisplayCheck display = checkDisplay();
    if (!display.ok) {
        std::fprintf(stderr, "%s\n", qPrintable(display.message));
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Folianto"));
    QApplication::setApplicationDisplayName(QStringLiteral("Folianto"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    registerFontSubstitutions();

    RealClock clock;
    SdlSound sound;
    X11WindowQuery windows;
    Platform platform(clock, sound, windows);
    platform.exitProgram = [](int code) { QCoreApplication::exit(code); };

    Form2 backdrop(platform);
    Form1 game(platform, Form1::Layout::Later);
    backdrop.setGameWindow(&game);
    QObject::connect(&backdrop, &QObject::destroyed, &app, &QCoreApplication::quit);
    presentAsOneProgram(backdrop, game);

    // Cover the whole screen also where no window manager maximises windows.
    // The game window shows first; the backdrop, larger and slower to make,
    // follows behind it.
    game.showCentred();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) backdrop.setGeometry(screen->geometry());
    backdrop.showMaximized();
    game.raise();
    game.activateWindow();
    // The icon is drawn into each window's properties; that can wait until they show.
    QApplication::setWindowIcon(programIcon());
    // The windows show first, black; the game window's controls and the
    // audio device follow at once. The title starts a second later.
    QTimer::singleShot(0, &game, [&game, &sound] {
        {
            EarlyFontSizes fontSizes;
            game.buildLayout();
        }
        sound.open();
    });
    return app.exec();
}
