#pragma once
#include <QFont>
#include <QString>
#include <thread>

namespace folianto {

// Whether a display can be reached, and if not, the one line to tell the player.
struct DisplayCheck {
    bool ok = true;
    QString message;
};
DisplayCheck checkDisplay();

// Starts loading the system's font configuration on a thread of its own, so
// that it is ready when the first text is measured. Needs no application.
std::thread warmUpFontConfig();

// Starts resolving `font` on a thread of its own (Qt's font list, the font's
// fallbacks), so that the first text laid out in it finds them ready. Needs
// the application and the font substitutions.
std::thread warmUpFont(const QFont& font);

// The font of the game window's layout.
QFont gameWindowFont();

// Maps the font names of the window layout onto fonts Linux has.
void registerFontSubstitutions();

}  // namespace folianto
