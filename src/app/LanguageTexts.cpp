#include "app/LanguageTexts.h"

#include <QFile>
#include <QRegularExpression>
#include <cstdio>

#include "platform/services/WorkingFolder.h"

namespace folianto {

LanguageTexts LanguageTexts::fromText(const QString& text) {
    static const QRegularExpression entry(QStringLiteral("^([A-Za-z0-9_.]+)\\s*=\\s?(.*)$"));
    LanguageTexts table;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.trimmed().startsWith(QLatin1Char('#'))) continue;
        const QRegularExpressionMatch m = entry.match(line.trimmed());
        if (m.hasMatch()) table.texts_.insert(m.captured(1), m.captured(2).trimmed());
    }
    return table;
}

LanguageTexts LanguageTexts::inForce() {
    const QString name = inLanguage(QStringLiteral("texts.txt"));
    QFile file(findWorkingFile(name));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Folianto: the language's texts (%s) cannot be read: nothing is read aloud\n",
                     qPrintable(name));
        return {};
    }
    return fromText(QString::fromUtf8(file.read(1024 * 1024)));
}

Voice LanguageTexts::voice() const {
    Voice voice;
    voice.name = texts_.value(QStringLiteral("speech.voice"));
    voice.wordsPerMinute = texts_.value(QStringLiteral("speech.rate"), QStringLiteral("140")).toInt();
    voice.pitch = texts_.value(QStringLiteral("speech.pitch"), QStringLiteral("55")).toInt();
    return voice;
}

QString LanguageTexts::title(int book) const {
    QString title = texts_.value(QStringLiteral("cover.%1").arg(book));
    return title.replace(QLatin1String("\\n"), QLatin1String(" "));
}

}  // namespace folianto
