#pragma once
#include <QString>

namespace folianto {

// The folder the game reads its pictures and sounds from: the current
// directory unless set. Names are matched exactly first; a file whose name
// differs only in letter case is taken when no exact match exists, so
// "Buch7.BMP" dropped in by hand still works.
QString workingFolder();
void setWorkingFolder(const QString& folder);

// Full path of `fileName` in the working folder, or an empty string.
QString findWorkingFile(const QString& fileName);

}  // namespace folianto
