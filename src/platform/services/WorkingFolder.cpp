#include "platform/services/WorkingFolder.h"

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

// `fileName` (perhaps inside a subfolder of `dir`) by its exact name, else by
// a name that differs only in letter case.
QString findIn(const QDir& dir, const QString& fileName) {
    const QString exact = dir.filePath(fileName);
    if (QFileInfo(exact).isFile()) return exact;
    const int slash = fileName.lastIndexOf(QLatin1Char('/'));
    const QDir folder(slash < 0 ? dir.path() : dir.filePath(fileName.left(slash)));
    const QString name = fileName.mid(slash + 1);
    const QStringList all = folder.entryList(QDir::Files);
    for (const QString& candidate : all)
        if (candidate.compare(name, Qt::CaseInsensitive) == 0) return folder.filePath(candidate);
    return {};
}

// A name inside the game's folders: relative, and never stepping out.
bool staysInside(const QString& fileName) {
    if (fileName.isEmpty() || fileName.startsWith(QLatin1Char('/'))) return false;
    const QStringList parts = fileName.split(QLatin1Char('/'));
    for (const QString& part : parts)
        if (part.isEmpty() || part == QLatin1String("..") || part == QLatin1String(".")) return false;
    return true;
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
    if (!staysInside(fileName)) return {};
    // The program's folder is asked only when the working folder lacks the file.
    const QString path = findIn(QDir(workingFolder()), fileName);
    if (!path.isEmpty()) return path;
    const QStringList folders = searchFolders();
    return folders.size() > 1 ? findIn(QDir(folders[1]), fileName) : QString();
}

}  // namespace folianto
