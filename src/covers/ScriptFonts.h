#pragma once
#include <QString>
#include <QStringList>

namespace folianto {

// The fonts the game brings for the scripts its own font (Liberation Sans)
// lacks: Arabic, Hebrew, Devanagari, Chinese and Japanese. Each is a font
// file in a folder "fonts" of the game's; the build makes them of only the
// letters the game's texts use. Registered, their families stand behind the
// game's font: a letter it lacks comes from them, in the order of their
// file names, before any font the desktop happens to have, so that every
// desktop shows the same letters.
//
// Registers every font file of the folders (each folder looked in for its
// font files, not below); returns the families registered. Once is enough;
// later calls add what is new.
QStringList useScriptFonts(const QStringList& folders);

// The families registered so far, in their order.
const QStringList& scriptFontFamilies();

}  // namespace folianto
