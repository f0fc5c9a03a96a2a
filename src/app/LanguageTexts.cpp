#include "app/LanguageTexts.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>

#include "app/Language.h"
#include "assets/AssetNames.h"
#include "platform/services/WorkingFolder.h"

namespace folianto {

LanguageTexts LanguageTexts::fromText(const QString& text) {
    static const QRegularExpression entry(QStringLiteral("^([A-Za-z0-9_.]+)\\s*=\\s?(.*)$"));
    static const QRegularExpression pronunciation(QStringLiteral("^~\\s*(.+?)\\s+=\\s+(.+)$"));
    LanguageTexts table;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('#'))) continue;
        if (const QRegularExpressionMatch m = pronunciation.match(line); m.hasMatch()) {
            table.pronunciations_.emplace_back(m.captured(1), m.captured(2).trimmed());
            continue;
        }
        const QRegularExpressionMatch m = entry.match(line);
        if (m.hasMatch()) table.texts_.insert(m.captured(1), m.captured(2).trimmed());
    }
    std::stable_sort(table.pronunciations_.begin(), table.pronunciations_.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    return table;
}

LanguageTexts LanguageTexts::of(const QString& code) {
    const QString name = language::fileOf(code, QStringLiteral("texts.txt"));
    QFile file(findWorkingFile(name));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Folianto: the language's texts (%s) cannot be read: nothing is read aloud\n",
                     qPrintable(name));
        return {};
    }
    return fromText(QString::fromUtf8(file.read(1024 * 1024)));
}

QString LanguageTexts::text(const QString& id) const {
    return texts_.value(id);
}

Voice LanguageTexts::voice() const {
    Voice voice;
    voice.name = text(QStringLiteral("speech.voice"));
    voice.wordsPerMinute = texts_.value(QStringLiteral("speech.rate"), QStringLiteral("140")).toInt();
    voice.pitch = texts_.value(QStringLiteral("speech.pitch"), QStringLiteral("55")).toInt();
    return voice;
}

QString LanguageTexts::titleOnCover(int book) const {
    QString title = text(QStringLiteral("cover.%1").arg(book));
    return title.replace(QLatin1String("\\n"), QLatin1String("\n"));
}

QString LanguageTexts::title(int book) const {
    QString title = text(QStringLiteral("cover.%1").arg(book));
    return title.replace(QLatin1String("\\n"), QLatin1String(" "));
}

QString LanguageTexts::said(const QString& text) const {
    if (pronunciations_.empty()) return text;
    QString out;
    out.reserve(text.size() * 3);
    for (qsizetype at = 0; at < text.size();) {
        // The longest written form that stands here (they are sorted so).
        const auto found = std::find_if(pronunciations_.begin(), pronunciations_.end(), [&](const auto& entry) {
            return QStringView(text).sliced(at).startsWith(entry.first);
        });
        if (found == pronunciations_.end()) {
            out += text[at++];
            continue;
        }
        // A word of its own for the voice, whatever stands beside it.
        if (!out.isEmpty() && !out.back().isSpace()) out += QLatin1Char(' ');
        out += found->second;
        out += QLatin1Char(' ');
        at += found->first.size();
    }
    return out.simplified();
}

std::map<QString, QString> LanguageTexts::announcement() const {
    std::map<QString, QString> lines{
        {asset::goodSound(), said(text(QStringLiteral("say.good")))},
        {asset::foundSound(), said(text(QStringLiteral("say.found")))},
        {asset::allFoundSound(), said(text(QStringLiteral("say.allFound")))},
        {asset::wonSound(), said(text(QStringLiteral("say.won")))},
    };
    for (int left = 1; left <= 11; ++left)
        lines.emplace(asset::countSound(left), said(text(QStringLiteral("say.left.%1").arg(left))));
    return lines;
}

}  // namespace folianto
