// Fuzzes a picture file in the working folder as the game reads it
// (readPicture, Qt's BMP reader named by the file's ending): it is a picture
// or a LoadFault, never a crash.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "platform/Faults.h"
#include "platform/Pictures.h"
#include "platform/WorkingFolder.h"

using namespace folianto;

namespace {
QTemporaryDir* folder = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    // The input is written to a file each run: in memory where the system offers it.
    const bool shm = QDir(QStringLiteral("/dev/shm")).exists();
    static QTemporaryDir dir(shm ? QStringLiteral("/dev/shm/folianto-fuzz-XXXXXX")
                                 : QDir::temp().filePath(QStringLiteral("folianto-fuzz-XXXXXX")));
    folder = &dir;
    setWorkingFolder(folder->path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        QFile file(QDir(folder->path()).filePath(QStringLiteral("f.bmp")));
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            std::abort();
    }
    try {
        const QImage image = readPicture(QStringLiteral("f.bmp"));
        if (image.isNull()) std::abort();  // a picture that is read is never empty
    } catch (const LoadFault&) {
    }
    return 0;
}
