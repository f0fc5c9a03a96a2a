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

}  // namespace folianto
