#include "platform/Pictures.h"

#include <QImageReader>

#include "platform/Faults.h"
#include "platform/ImageControl.h"
#include "platform/WorkingFolder.h"

namespace folianto {

QImage readPicture(const QString& fileName) {
    const QString path = findWorkingFile(fileName);
    if (path.isEmpty()) throw LoadFault(QStringLiteral("Bilddatei fehlt: ") + fileName);
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull()) throw LoadFault(QStringLiteral("Bilddatei unlesbar: ") + fileName);
    return image;
}

void loadPicture(ImageControl& control, const QString& fileName) {
    control.setPicture(readPicture(fileName));
}

}  // namespace folianto
