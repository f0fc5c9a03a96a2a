#include "platform/WorkingFolder.h"

#include <QDir>
#include <QFileInfo>

namespace folianto {

namespace {
QString& folderSetting() {
    static QString folder;
    return folder;
}
}  // namespace

QString workingFolder() {
    return folderSetting().isEmpty() ? QDir::currentPath() : folderSetting();
}

void setWorkingFolder(const QString& folder) {
    folderSetting() = folder;
}

QString findWorkingFile(const QString& fileName) {
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/'))) return {};
    const QDir dir(workingFolder());
    const QString exact = dir.filePath(fileName);
    if (QFileInfo(exact).isFile()) return exact;
    const QStringList all = dir.entryList(QDir::Files);
    for (const QString& candidate : all)
        if (candidate.compare(fileName, Qt::CaseInsensitive) == 0) return dir.filePath(candidate);
    return {};
}

}  // namespace folianto
