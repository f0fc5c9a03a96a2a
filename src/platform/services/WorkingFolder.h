#pragma once
#include <QString>
#include <QStringList>

namespace folianto {

// Where the game reads its pictures and sounds from. Each file is looked for
// in the working folder first (the current directory unless set) and then in
// the program's own folder, so the game finds its files however it was
// started. In each folder names are matched exactly first; a file whose name
// differs only in letter case is taken when no exact match exists, so
// "Buch7.BMP" dropped in by hand still works.
QString workingFolder();
void setWorkingFolder(const QString& folder);

// The program's own folder (QCoreApplication::applicationDirPath() unless set).
QString programFolder();
void setProgramFolder(const QString& folder);

// The folders looked in, in order, each once.
QStringList searchFolders();

// Full path of `fileName` in the first folder that has it, or an empty string.
// The name may lead into a subfolder ("lang/en/buch7.bmp"), never out of the
// folders (an absolute path, or "..").
QString findWorkingFile(const QString& fileName);

}  // namespace folianto
