#include "app/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <stdexcept>

#include "platform/services/WorkingFolder.h"

namespace folianto {

namespace {

constexpr const char* kTranslationFile = "folianto.qm";
// Qt takes a language's direction from the translation of this text: "RTL"
// for one written right to left.
constexpr const char* kDirectionContext = "QGuiApplication";
[[maybe_unused]] constexpr const char* kDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// The direction the language now in force is written in.
void useDirectionInForce() {
    const bool rightToLeft =
        QCoreApplication::translate(kDirectionContext, "QT_LAYOUT_DIRECTION") == QLatin1String("RTL");
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

// "en_GB" and "en-gb" are the same language as "en-GB".
QString normalised(QString code) {
    return code.replace(QLatin1Char('_'), QLatin1Char('-')).toLower();
}

}  // namespace

namespace language {

QString fileOf(const QString& code, const QString& name) {
    if (code == QLatin1String(kOriginal)) return name;
    return QStringLiteral("lang/%1/%2").arg(code, name);
}

QStringList shipped() {
    QStringList further;
    for (const QString& folder : searchFolders()) {
        const QDir languages(QDir(folder).filePath(QStringLiteral("lang")));
        for (const QString& code : languages.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            if (code == QLatin1String(kOriginal) || further.contains(code)) continue;
            if (QFileInfo(languages.filePath(code + QLatin1Char('/') + QLatin1String(kTranslationFile))).isFile())
                further << code;
        }
    }
    further.sort();
    return QStringList{QString::fromLatin1(kOriginal)} + further;
}

QString listed(const QStringList& codes) {
    QStringList named;
    for (const QString& code : codes) {
        const QLocale locale(code);
        // A code Qt does not know as a language (a test's pseudo-language) stands alone.
        const bool known = locale.language() != QLocale::C;
        named << (known ? QStringLiteral("%1 (%2)").arg(code, QLocale::languageToString(locale.language())) : code);
    }
    return named.join(QStringLiteral(", "));
}

namespace {
// Languages a desktop may name by another code than the one shipped:
// Norwegian as a whole ("no", as glibc's locales name it) and Nynorsk,
// whose readers read Bokmål, get Bokmål.
QString shippedCodeOf(const QString& language) {
    if (language == QLatin1String("no") || language == QLatin1String("nn")) return QStringLiteral("nb");
    return language;
}
}  // namespace

Choice choose(const QString& asked, const QStringList& desktopLanguages, const QStringList& shipped) {
    // By the full code ("en-GB"), else by the language alone ("en", the
    // same for "pt-BR" and "pt-PT", "zh-Hans-CN", "es-MX"); a desktop's
    // "en_GB.UTF-8" names its encoding too, "de_DE@euro" a variant.
    auto find = [&](const QString& code) -> QString {
        const QString wanted =
            normalised(code).section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        for (const QString& language : shipped)
            if (normalised(language) == wanted) return language;
        const QString alone = shippedCodeOf(wanted.section(QLatin1Char('-'), 0, 0));
        for (const QString& language : shipped)
            if (normalised(language) == alone) return language;
        return {};
    };
    if (!asked.isEmpty()) {
        const QString found = find(asked);
        if (found.isEmpty())
            return {QString::fromLatin1(kOriginal),
                    QStringLiteral("the game does not speak \"%1\"; it speaks %2").arg(asked, listed(shipped))};
        return {found, {}};
    }
    for (const QString& wanted : desktopLanguages) {
        const QString found = find(wanted);
        if (!found.isEmpty()) return {found, {}};
    }
    return {QString::fromLatin1(kOriginal), {}};
}

}  // namespace language

std::unique_ptr<QTranslator> LanguageInUse::translationOf(const QString& code) {
    if (code == QLatin1String(language::kOriginal)) return nullptr;
    const QString name = language::fileOf(code, QLatin1String(kTranslationFile));
    const QString file = findWorkingFile(name);
    auto translator = std::make_unique<QTranslator>();
    if (file.isEmpty() || !translator->load(file))
        throw std::runtime_error(QStringLiteral("cannot read the translation of \"%1\" (%2)").arg(code, name).toStdString());
    return translator;
}

LanguageInUse::LanguageInUse(const QString& code) : code_(code), translator_(translationOf(code)) {
    if (translator_) QCoreApplication::installTranslator(translator_.get());
    useDirectionInForce();
}

bool LanguageInUse::switchTo(const QString& code) {
    std::unique_ptr<QTranslator> next;
    try {
        next = translationOf(code);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Folianto: %s\n", e.what());
        return false;
    }
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
    translator_ = std::move(next);
    if (translator_) QCoreApplication::installTranslator(translator_.get());
    useDirectionInForce();
    code_ = code;
    return true;
}

LanguageInUse::~LanguageInUse() {
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
    useDirectionInForce();
}

}  // namespace folianto
