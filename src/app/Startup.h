#pragma once
#include <QFont>
#include <QString>

namespace folianto {

// Whether a display can be reached, and if not, the one line to tell the player.
struct DisplayCheck {
    bool ok = true;
    QString message;
};
DisplayCheck checkDisplay();

// Maps the font names of the window layout onto fonts Linux has.
void registerFontSubstitutions();

}  // namespace folianto
