#pragma once
// Helpers for the tests of the title, the menu, the book overview and the
// door: reaching the menu and a running game on the virtual clock, reading
// what a paint box shows, and working folders with files left out.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "platform/controls/ControlLookup.h"
#include "platform/controls/ImageControl.h"
#include "platform/controls/PaintBox.h"
#include "platform/services/Pictures.h"
#include "platform/services/WorkingFolder.h"
#include "support/HeadlessSession.h"

namespace folianto::test {

// The loader fires at 1 s; the sign arrives 15.6 s after it.
inline constexpr qint64 kLoaderAt = 1000;
inline constexpr qint64 kMenuAt = kLoaderAt + 15600;

// Moves the session's clock to the absolute virtual time `atMs`.
inline void advanceTo(HeadlessSession& s, qint64 atMs) {
    s.advance(atMs - s.clock.nowMs());
}

// True when `box` shows `picture` with its top-left corner at `at`
// (the part inside the box), pixel for pixel.
inline bool showsPicture(PaintBox& box, const QImage& picture, QPoint at) {
    const QRect area = QRect(at, picture.size()).intersected(QRect(QPoint(0, 0), box.size()));
    if (area.isEmpty()) return false;
    const QImage shown = box.canvas().copy(area).convertToFormat(QImage::Format_RGB32);
    const QImage expected = picture.copy(area.translated(-at)).convertToFormat(QImage::Format_RGB32);
    return shown == expected;
}

// The picture held by a title picture holder of the game window.
inline QImage holderPicture(HeadlessSession& s, const QString& name) {
    auto* holder = findControlAs<ImageControl>(s.game, name);
    return holder ? holder->picture() : QImage();
}

// The generated working folder (linked file by file, its languages' folders
// too) without the named files ("buch7.bmp", "lang/en/buch7.bmp").
inline std::unique_ptr<QTemporaryDir> folderWithout(const QStringList& left) {
    auto dir = std::make_unique<QTemporaryDir>();
    const QDir source(generatedRunFolder());
    auto linkFiles = [&](const QString& folder) {
        const QDir from(source.filePath(folder));
        QDir(dir->path()).mkpath(folder);
        for (const QString& name : from.entryList(QDir::Files)) {
            const QString path = folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
            if (!left.contains(path)) QFile::link(source.filePath(path), QDir(dir->path()).filePath(path));
        }
    };
    linkFiles(QString());
    linkFiles(QStringLiteral("fonts"));
    for (const QString& code : QDir(source.filePath(QStringLiteral("lang"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        linkFiles(QStringLiteral("lang/") + code);
    return dir;
}

// Runs the title until the menu entries are there.
inline void reachMenu(HeadlessSession& s) {
    advanceTo(s, kMenuAt);
}

// From the menu: "Spielen", then the setup's tick; the game runs after it.
inline void startPlay(HeadlessSession& s) {
    s.click(QStringLiteral("Label7"));
    s.advance(500);
}

}  // namespace folianto::test
