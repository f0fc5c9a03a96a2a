#include "app/Program.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "app/DesktopEntry.h"
#include "app/Form1.h"
#include "app/Form2.h"
#include "app/Language.h"
#include "app/Settings.h"
#include "app/Options.h"
#include "app/PadControl.h"
#include "app/Startup.h"
#include "platform/controls/ControlLooks.h"
#include "platform/controls/DisplayScale.h"
#include "platform/services/GamePad.h"
#include "platform/services/Platform.h"
#include "platform/services/RealClock.h"
#include "platform/services/SdlSound.h"
#include "platform/services/WindowQuery.h"
#include "platform/services/WorkingFolder.h"

namespace {

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace

namespace folianto {

int runProgram(int argc, char** argv, const ProgramHooks& hooks) {
    // The languages lie beside the program; it is asked for them before Qt
    // could say where that is.
    setProgramFolder(QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath());
    const QStringList languages = language::shipped();
    const Options options = parseOptions(argumentsOf(argc, argv));
    if (options.help) {
        std::fputs(qPrintable(usageText(language::listed(languages))), stdout);
        return 0;
    }
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "folianto: %s\n%s", qPrintable(options.error), qPrintable(usageText(language::listed(languages))));
        return 2;
    }
    // The settings a parent chose; what the command line says holds for this
    // run instead, and is not saved.
    const SettingsFile settingsFile;
    Settings settings = settingsFile.load();
    QString asked = options.language;
    if (asked.isEmpty() && languages.contains(settings.language)) asked = settings.language;
    const language::Choice spoken = language::choose(asked, QLocale::system().uiLanguages(), languages);
    if (!spoken.error.isEmpty()) {
        std::fprintf(stderr, "folianto: %s\n", qPrintable(spoken.error));
        return 2;
    }
    const bool asWindow = options.window || (!options.scale && !settings.fullScreen);
    const DisplayCheck display = checkDisplay();
    if (!display.ok) {
        std::fprintf(stderr, "%s\n", qPrintable(display.message));
        return 2;
    }

    quietFontFallbacks();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Folianto"));
    QApplication::setApplicationDisplayName(QStringLiteral("Folianto"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The language is in force before any text is shown. One whose files
    // cannot be read leaves the game in its original language.
    std::unique_ptr<LanguageInUse> inUse;
    try {
        inUse = std::make_unique<LanguageInUse>(spoken.code);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Folianto: %s; playing in German\n", e.what());
        inUse = std::make_unique<LanguageInUse>(QString::fromLatin1(language::kOriginal));
    }
    settings.language = inUse->code();

    // The size is settled before the first window is made. By default the
    // game is as large as the screen allows, as it was on the screens it was
    // made for.
    QScreen* screen = QGuiApplication::primaryScreen();
    if (options.scale)
        setDrawingScale(*options.scale);
    else if (!asWindow && screen)
        fillScreen(*screen, Form1::kSize);

    RealClock clock;
    SdlSound sound;
    X11WindowQuery windows;
    Platform platform(clock, sound, windows);
    platform.exitProgram = [](int code) { QCoreApplication::exit(code); };

    Form2 backdrop(platform);
    Form1 game(platform, Form1::Layout::Later, ProgramSettings{settingsFile, settings, languages});
    game.replaceLanguage = [&inUse](const QString& code) { return inUse->switchTo(code); };
    GamePad pad(clock);
    std::unique_ptr<PadControl> padControl;
    backdrop.holdGameArea(game);
    // The window shows first, black as the game begins; the fonts (the
    // scripts' own make the font library read its whole configuration), the
    // game area's controls, the audio device and the game pads follow at
    // once, before any text is shown. The title starts a second later.
    backdrop.winId();  // made, not shown yet
    nameDesktopEntry(backdrop);
    if (asWindow)
        backdrop.showAsWindow();
    else
        backdrop.showFullScreenOn(screen);
    // The icon is drawn into the window's properties; that can wait until it shows.
    QApplication::setWindowIcon(programIcon());
    QTimer::singleShot(0, &game, [&] {
        registerFontSubstitutions(searchFolders());
        {
            EarlyFontSizes fontSizes;
            game.buildLayout();
        }
        sound.open();
        if (hooks.beforePadsAreRead) hooks.beforePadsAreRead();
        pad.start();
        if (hooks.afterPadsAreRead) hooks.afterPadsAreRead(pad);
        padControl = std::make_unique<PadControl>(game, pad);
    });
    return app.exec();
}

}  // namespace folianto
