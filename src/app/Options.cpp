#include "app/Options.h"

#include <cmath>

namespace folianto {

namespace {
constexpr double kSmallestScale = 0.5;
constexpr double kLargestScale = 8.0;

// Reads the number of --scale; an error text when it is none we can use.
QString readScale(const QString& text, Options& options) {
    bool ok = false;
    const double scale = text.toDouble(&ok);
    if (!ok || !std::isfinite(scale) || scale < kSmallestScale || scale > kLargestScale)
        return QStringLiteral("--scale needs a number from %1 to %2, not \"%3\"")
            .arg(kSmallestScale)
            .arg(kLargestScale)
            .arg(text);
    options.scale = scale;
    return {};
}
}  // namespace

Options parseOptions(const QStringList& arguments) {
    Options options;
    for (int i = 0; i < arguments.size() && options.error.isEmpty(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.help = true;
        } else if (argument == QLatin1String("--window")) {
            options.window = true;
        } else if (argument == QLatin1String("--scale")) {
            if (i + 1 >= arguments.size())
                options.error = QStringLiteral("--scale needs a number");
            else
                options.error = readScale(arguments[++i], options);
        } else if (argument.startsWith(QLatin1String("--scale="))) {
            options.error = readScale(argument.mid(8), options);
        } else if (argument == QLatin1String("--lang")) {
            if (i + 1 >= arguments.size() || arguments[i + 1].startsWith(QLatin1Char('-')))
                options.error = QStringLiteral("--lang needs a language, such as en");
            else
                options.language = arguments[++i];
        } else if (argument.startsWith(QLatin1String("--lang="))) {
            options.language = argument.mid(7);
            if (options.language.isEmpty()) options.error = QStringLiteral("--lang needs a language, such as en");
        } else if (argument.startsWith(QLatin1String("--"))) {
            options.error = QStringLiteral("unknown option %1").arg(argument);
        }
    }
    return options;
}

QString usageText(const QString& languages) {
    const QString spoken = languages.isEmpty() ? QString() : QStringLiteral(": %1").arg(languages);
    return QStringLiteral(
               "Usage: folianto [--lang L] [--scale N] [--window]\n"
               "Folianto: Pello searches a library for twelve wanted books.\n"
               "\n"
               "  --lang L    the language of the game's texts and voice%1;\n"
               "              without it the desktop's language, if the game speaks it,\n"
               "              else German, the game's original\n"
               "  --scale N   draw the game N times its size (1 is its own size, 785 x 549);\n"
               "              without it the game is as large as the screen allows\n"
               "  --window    play in an ordinary desktop window instead of the whole screen\n"
               "              (at its own size unless --scale says otherwise)\n"
               "  --help      show this text\n")
        .arg(spoken);
}

}  // namespace folianto
