#include "platform/Pictures.h"

#include <QFileInfo>
#include <QImageReader>

#include "platform/Faults.h"
#include "platform/ImageControl.h"
#include "platform/WorkingFolder.h"

namespace folianto {

QImage readPicture(const QString& fileName) {
    const QString path = findWorkingFile(fileName);
    if (path.isEmpty()) throw LoadFault(QStringLiteral("Bilddatei fehlt: ") + fileName);
    // Naming the format by the file's ending spares probing every decoder.
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    // The game's largest picture needs a few megabytes; a header asking for
    // more is a broken file, not a reason to allocate hundreds.
    reader.setAllocationLimit(kMaxPictureMegabytes);
    QImage image = reader.read();
    if (image.isNull()) throw LoadFault(QStringLiteral("Bilddatei unlesbar: ") + fileName);
    return image;
}

void loadPicture(ImageControl& control, const QString& fileName) {
    control.setPicture(readPicture(fileName));
}

}  // namespace folianto
