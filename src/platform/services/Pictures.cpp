#include "platform/services/Pictures.h"

#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <cstdio>

#include "platform/services/Faults.h"
#include "platform/services/WorkingFolder.h"

namespace folianto {

namespace {
// Tells on standard error, once for each file, that a picture could not be
// read: the player sees the game's notice, whoever started it learns which
// file it was.
void tellOnce(const char* what, const QString& fileName) {
    static QSet<QString> told;
    if (told.contains(fileName)) return;
    told.insert(fileName);
    std::fprintf(stderr, "Folianto: picture %s: %s\n", what, qPrintable(fileName));
}
}  // namespace

QImage readPicture(const QString& fileName) {
    const QString path = findWorkingFile(fileName);
    if (path.isEmpty()) {
        tellOnce("missing", fileName);
        throw LoadFault(QT_TRANSLATE_NOOP("Notice", "Bilddatei fehlt: %1"), fileName);
    }
    // Naming the format by the file's ending spares probing every decoder.
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    // The game's largest picture needs a few megabytes; a header asking for
    // more is a broken file, not a reason to allocate hundreds.
    reader.setAllocationLimit(kMaxPictureMegabytes);
    QImage image = reader.read();
    if (image.isNull()) {
        tellOnce("unreadable", fileName);
        throw LoadFault(QT_TRANSLATE_NOOP("Notice", "Bilddatei unlesbar: %1"), fileName);
    }
    return image;
}


}  // namespace folianto
