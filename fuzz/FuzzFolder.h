#pragma once
// What both fuzz targets share: a scratch working folder, in memory where the
// system offers one, into which each input is written as the file the game
// would read.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/services/WorkingFolder.h"

namespace folianto::fuzz {

// Call first from LLVMFuzzerInitialize. libFuzzer's flags have one dash
// (-max_total_time=30, -help=1) and its corpus folders none; it passes over
// flags with two, so those are ours: --help tells `what` the target fuzzes,
// any other ends the run with exit code 2.
inline void answerOptions(int argc, char** argv, const char* what) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("Usage: %s [libFuzzer's -FLAG=VALUE...] [CORPUS_FOLDER...]\n%s\n\n"
                        "  --help   show this text; -help=1 lists libFuzzer's own flags\n"
                        "scripts/fuzz.sh builds the targets and runs each for a while.\n",
                        argv[0], what);
            std::exit(0);
        }
        if (std::strncmp(argv[i], "--", 2) == 0) {
            std::fprintf(stderr, "%s: unknown option %s (libFuzzer's flags have one dash; -help=1 lists them)\n",
                         argv[0], argv[i]);
            std::exit(2);
        }
    }
}

// Call once from LLVMFuzzerInitialize, after answerOptions: makes the application object and the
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
