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
    QImage image = reader.read();
    if (image.isNull()) throw LoadFault(QStringLiteral("Bilddatei unlesbar: ") + fileName);
    return image;
}

void loadPicture(ImageControl& control, const QString& fileName) {
    control.setPicture(readPicture(fileName));
}

}  // namespace folianto
