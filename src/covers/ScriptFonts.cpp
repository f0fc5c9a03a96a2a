#include "covers/ScriptFonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QSet>

namespace folianto {

namespace {
QStringList& registered() {
    static QStringList families;
    return families;
}
QSet<QString>& registeredFiles() {
    static QSet<QString> files;
    return files;
}
}  // namespace

const QStringList& scriptFontFamilies() {
    return registered();
}

QStringList useScriptFonts(const QStringList& folders) {
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files,
                                                 QDir::Name)) {
            const QString path = dir.absoluteFilePath(name);
            if (registeredFiles().contains(path)) continue;
            registeredFiles().insert(path);
            const int id = QFontDatabase::addApplicationFont(path);
            if (id < 0) continue;
            for (const QString& family : QFontDatabase::applicationFontFamilies(id))
                if (!registered().contains(family)) registered() << family;
        }
    }
    // The covers' titles are set in Liberation Sans itself.
    QFont::removeSubstitutions(QStringLiteral("Liberation Sans"));
    QFont::insertSubstitutions(QStringLiteral("Liberation Sans"), registered());
    return registered();
}

}  // namespace folianto
