#pragma once
#include <QFont>
#include <QString>
#include <QStringList>

namespace folianto {

// Whether a display can be reached, and if not, the one line to tell the player.
struct DisplayCheck {
    bool ok = true;
    QString message;
};
DisplayCheck checkDisplay();

// Maps the font names of the window layout onto fonts Linux has, with the
// game's own fonts for other scripts behind them (covers/ScriptFonts.h),
// found in a folder "fonts" of each of `gameFolders`.
void registerFontSubstitutions(const QStringList& gameFolders);

// Keeps from standard error what Qt says of each font it passes over for a
// script that needs shaping ("OpenType support missing for ..."): the fonts
// of the other scripts stand before the one that has the letters, so each
// text in Hindi would be told of thrice. Every other message goes on to the
// handler in force before.
void quietFontFallbacks();

}  // namespace folianto
