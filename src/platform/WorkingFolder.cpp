#include "platform/WorkingFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace folianto {

namespace {
QString& folderSetting() {
    static QString folder;
    return folder;
}
QString& programFolderSetting() {
    static QString folder;
    return folder;
}

QString findIn(const QDir& dir, const QString& fileName) {
    const QString exact = dir.filePath(fileName);
    if (QFileInfo(exact).isFile()) return exact;
    const QStringList all = dir.entryList(QDir::Files);
    for (const QString& candidate : all)
        if (candidate.compare(fileName, Qt::CaseInsensitive) == 0) return dir.filePath(candidate);
    return {};
}
}  // namespace

QString workingFolder() {
    return folderSetting().isEmpty() ? QDir::currentPath() : folderSetting();
}

void setWorkingFolder(const QString& folder) {
    folderSetting() = folder;
}

QString programFolder() {
    if (!programFolderSetting().isEmpty()) return programFolderSetting();
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

void setProgramFolder(const QString& folder) {
    programFolderSetting() = folder;
}

QStringList searchFolders() {
    QStringList folders{QDir(workingFolder()).absolutePath()};
    const QString program = programFolder();
    if (!program.isEmpty()) {
        const QString absolute = QDir(program).absolutePath();
        if (QFileInfo(absolute).canonicalFilePath() != QFileInfo(folders.front()).canonicalFilePath())
            folders << absolute;
    }
    return folders;
}

QString findWorkingFile(const QString& fileName) {
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/'))) return {};
    // The program's folder is asked only when the working folder lacks the file.
    const QString path = findIn(QDir(workingFolder()), fileName);
    if (!path.isEmpty()) return path;
    const QStringList folders = searchFolders();
    return folders.size() > 1 ? findIn(QDir(folders[1]), fileName) : QString();
}

}  // namespace folianto
