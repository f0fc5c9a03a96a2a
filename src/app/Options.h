#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace folianto {

// What the player may choose when starting the game.
struct Options {
    // Game pixels to the desktop's pixels; unset: as large as the screen allows.
    std::optional<double> scale;
    // An ordinary desktop window of the game's size instead of the whole screen.
    bool window = false;
    // The language asked for ("en"); empty: the desktop's, if the game has it.
    QString language;
    bool help = false;
    // Set when the command line cannot be understood.
    QString error;
};

// Reads the options from the command line (without the program's name). Only
// arguments starting with "--" (and "-h") are ours; the rest are left to Qt
// ("-platform wayland" and the like).
Options parseOptions(const QStringList& arguments);

// The text of --help, naming the languages the game speaks.
QString usageText(const QString& languages = {});

}  // namespace folianto
