// Fuzzes a picture file in the working folder as the game reads it
// (readPicture, Qt's BMP reader named by the file's ending): it is a picture
// or a LoadFault, never a crash.

#include <cstdint>
#include <cstdlib>

#include "FuzzFolder.h"
#include "platform/services/Faults.h"
#include "platform/services/Pictures.h"

using namespace folianto;

namespace {
QString folder;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::answerOptions(*argc, *argv,
                        "Fuzzes a picture file in the game's working folder as the game reads it: it is a\n"
                        "picture or a load fault, never a crash.");
    folder = fuzz::makeScratchWorkingFolder(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeInput(folder, QStringLiteral("f.bmp"),
                     QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    try {
        const QImage image = readPicture(QStringLiteral("f.bmp"));
        if (image.isNull()) std::abort();  // a picture that is read is never empty
    } catch (const LoadFault&) {
    }
    return 0;
}
