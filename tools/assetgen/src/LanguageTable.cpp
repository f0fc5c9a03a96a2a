#include "LanguageTable.h"

#include "covers/CoverArt.h"
#include "Output.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <set>

using namespace folianto;

namespace {

[[noreturn]] void refuse(const QString &source, int line, const QString &what)
{
    const QString where = line > 0 ? QString("%1:%2").arg(source).arg(line) : source;
    throw GenerationError((where + ": " + what).toStdString());
}

// "\n" becomes a line break and "\\" a backslash; any other backslash stays.
QString unescape(const QString &raw)
{
    QString out;
    out.reserve(raw.size());
    for (int i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 1 < raw.size() && (raw[i + 1] == 'n' || raw[i + 1] == '\\')) {
            out += raw[i + 1] == 'n' ? QChar('\n') : QChar('\\');
            ++i;
        } else {
            out += raw[i];
        }
    }
    return out;
}

} // namespace

QString LanguageTable::coverId(int book) { return QString("cover.%1").arg(book); }
QString LanguageTable::countId(int remaining) { return QString("say.left.%1").arg(remaining); }

const std::vector<QString> &LanguageTable::requiredIds()
{
    static const std::vector<QString> ids = [] {
        std::vector<QString> all = {"language.name", "speech.voice", "speech.rate", "speech.pitch",
                                    "say.good",      "say.found",    "say.allFound", "say.won"};
        for (int n = 1; n <= 11; ++n)
            all.push_back(countId(n));
        for (int n = 1; n <= kCoverCount; ++n)
            all.push_back(coverId(n));
        return all;
    }();
    return ids;
}

LanguageTable LanguageTable::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuse(path, 0, "cannot read the language's table: " + file.errorString());
    const QByteArray bytes = file.readAll();
    const QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() != bytes)
        refuse(path, 0, "the table is not UTF-8 text");
    return parse(text, path);
}

LanguageTable LanguageTable::parse(const QString &text, const QString &source)
{
    static const QRegularExpression entry(R"(^([A-Za-z0-9_.]+)\s*=\s?(.*)$)");
    static const QRegularExpression pronunciation(R"(^~\s*(.+?)\s+=\s+(.+)$)");
    const std::vector<QString> &required = requiredIds();
    const std::set<QString> known(required.begin(), required.end());

    LanguageTable table;
    table.source_ = source;
    const QStringList lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.trimmed().startsWith('#'))
            continue;
        if (line.trimmed().startsWith('~')) {
            // How the voice says words it cannot read as written.
            const QRegularExpressionMatch said = pronunciation.match(line.trimmed());
            if (!said.hasMatch())
                refuse(source, i + 1, "not a line of the form \"~ written = said\": " + line);
            if (table.pronunciations_.count(said.captured(1)))
                refuse(source, i + 1, "how \"" + said.captured(1) + "\" is said is there twice");
            table.pronunciations_[said.captured(1)] = said.captured(2).trimmed();
            continue;
        }
        const QRegularExpressionMatch m = entry.match(line);
        if (!m.hasMatch())
            refuse(source, i + 1, "not a line of the form \"id = text\": " + line);
        const QString id = m.captured(1);
        const QString value = unescape(m.captured(2).trimmed());
        if (!known.count(id))
            refuse(source, i + 1, "unknown id \"" + id + "\"");
        if (table.texts_.count(id))
            refuse(source, i + 1, "\"" + id + "\" is there twice");
        if (value.trimmed().isEmpty())
            refuse(source, i + 1, "\"" + id + "\" has no text");
        table.texts_[id] = value;
    }
    QStringList missing;
    for (const QString &id : required)
        if (!table.texts_.count(id))
            missing << id;
    if (!missing.isEmpty()) {
        const QString shown = missing.size() > 12 ? QStringList(missing.mid(0, 12)).join(", ") + ", ..."
                                                  : missing.join(", ");
        refuse(source, 0, QString("%1 text(s) missing: %2").arg(missing.size()).arg(shown));
    }
    return table;
}

QString LanguageTable::text(const QString &id) const
{
    const auto it = texts_.find(id);
    if (it == texts_.end())
        refuse(source_, 0, "no text for \"" + id + "\"");
    return it->second;
}

int LanguageTable::number(const QString &id) const
{
    bool ok = false;
    const int n = text(id).toInt(&ok);
    if (!ok)
        refuse(source_, 0, "\"" + id + "\" must be a whole number, not \"" + text(id) + "\"");
    return n;
}
