#pragma once
// What both fuzz targets share: a scratch working folder, in memory where the
// system offers one, into which each input is written as the file the game
// would read.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/services/WorkingFolder.h"

namespace folianto::fuzz {

// Call once from LLVMFuzzerInitialize: makes the application object and the
// scratch working folder, and returns the folder's path.
inline QString makeScratchWorkingFolder(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    const bool shm = QDir(QStringLiteral("/dev/shm")).exists();
    static QTemporaryDir dir(shm ? QStringLiteral("/dev/shm/folianto-fuzz-XXXXXX")
                                 : QDir::temp().filePath(QStringLiteral("folianto-fuzz-XXXXXX")));
    if (!dir.isValid()) std::abort();
    setWorkingFolder(dir.path());
    return dir.path();
}

// Writes one input as the named file in the scratch folder; a failed write
// ends the run, since every later verdict would be about a stale file.
inline void writeInput(const QString& folder, const QString& name, const QByteArray& bytes) {
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) std::abort();
}

}  // namespace folianto::fuzz
