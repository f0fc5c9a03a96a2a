// pseudolang: makes the pseudo-language the tests play in from a language's
// files, in the files a translator writes (folianto.ts and texts.txt): every
// text shown marked with brackets, its letters accented, made 40 % longer
// with words begun by letters of other scripts, and the whole written right
// to left, so that a text that misses the translation, one with no room to
// grow, one that is not aligned for a right-to-left reader, or a letter the
// game has no font for, shows on every screen.
//
//   pseudolang FROM_FOLDER TO_FOLDER

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace {

// Each plain letter and an accented one of about its width.
const QHash<QChar, QChar>& accents() {
    static const QHash<QChar, QChar> map = [] {
        const QString plain = QStringLiteral("abcdeghiklnorstuwyzACEGHIKLNORSTUWYZ");
        const QString marked = QStringLiteral("åƀçđéĝĥîķļñöŕšţûŵýžÅÇÉĜĤÎĶĻÑÖŔŠŢÛŴÝŽ");
        QHash<QChar, QChar> m;
        for (int i = 0; i < plain.size(); ++i) m.insert(plain[i], marked[i]);
        return m;
    }();
    return map;
}

// The letters the added words begin with, in turn: Hebrew, Devanagari and
// Chinese, so that every text also shows letters of other scripts (written
// right to left, shaped, wide) where it stands. (Arabic's deep letters are
// its own language's to try: set in the middle of a Latin line they would
// only crowd the lines below.)
const QString kOtherScripts = QStringLiteral("\u05E9\u0939\u5B57");

// The text marked and 40 % longer. Placeholders (%1) and line breaks stay as
// they are; the added length is short words at the end, each begun by a
// letter of another script, so the text can still wrap there as a
// translation's longer words would.
QString pseudo(const QString& text, bool longer = true);

// A language's own name is no translation: it is marked and written right
// to left, but made no longer (it stands beside every other language's name
// on the settings page, each as long as its speakers write it).
QString pseudoName(const QString& name) {
    return pseudo(name, false);
}

QString pseudo(const QString& text, bool longer) {
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    QString marked;
    for (int i = 0; i < text.size(); ++i) {
        if (placeholder.match(text, i, QRegularExpression::NormalMatch,
                              QRegularExpression::AnchorAtOffsetMatchOption).hasMatch()) {
            marked += text.mid(i, 2);
            ++i;
            continue;
        }
        marked += accents().value(text[i], text[i]);
    }
    const int length = longer ? int(std::ceil(text.size() * 1.4)) : int(text.size()) + 2;
    QString pad;
    int word = 0;
    for (int missing = length - int(text.size()) - 2; missing > 0; missing -= 5, ++word)
        pad += QLatin1Char(' ') + kOtherScripts[word % kOtherScripts.size()] +
               QString(std::max(0, std::min(3, missing - 2)), QLatin1Char('~'));
    // A right-to-left mark first: the text reads right to left from its
    // start, as a text of Arabic or Hebrew does, though its letters are Latin.
    return QStringLiteral("\u200F[") + marked + pad + QLatin1Char(']');
}

// The one text that is no text: the direction the language is written in,
// right to left.
constexpr const char* kDirectionSource = "QT_LAYOUT_DIRECTION";

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) return;  // unchanged: no rebuild
    existing.close();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// The translation file with each finished translation made pseudo.
QByteArray pseudoTranslation(const QByteArray& ts) {
    QXmlStreamReader in(ts);
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    bool inTranslation = false;
    QString translation;
    QString element;  // the one whose text is read
    QString source;   // the message's source text
    while (!in.atEnd()) {
        in.readNext();
        if (in.isStartElement()) {
            if (in.name() == QLatin1String("translation")) {
                inTranslation = true;
                translation.clear();
                continue;
            }
            element = in.name().toString();
            xml.writeStartElement(element);
            for (const QXmlStreamAttribute& attribute : in.attributes()) {
                const bool language = in.name() == QLatin1String("TS") && attribute.name() == QLatin1String("language");
                xml.writeAttribute(attribute.name().toString(), language ? QStringLiteral("pseudo") : attribute.value().toString());
            }
        } else if (in.isCharacters() && !in.isWhitespace()) {
            if (inTranslation)
                translation += in.text();
            else
                xml.writeCharacters(in.text().toString());
            if (!inTranslation && element == QLatin1String("source")) source = in.text().toString();
        } else if (in.isEndElement()) {
            if (in.name() == QLatin1String("translation")) {
                inTranslation = false;
                if (translation.isEmpty()) throw std::runtime_error("an unfinished translation");
                xml.writeTextElement(QStringLiteral("translation"), source == QLatin1String(kDirectionSource)
                                                                        ? QStringLiteral("RTL")
                                                                        : pseudo(translation));
                continue;
            }
            xml.writeEndElement();
        }
    }
    if (in.hasError()) throw std::runtime_error("not a translation file: " + in.errorString().toStdString());
    xml.writeEndDocument();
    return out;
}

// The table with each text shown made pseudo (the covers' titles, the
// language's name). The spoken lines are heard, not read: they stay as they
// are (espeak-ng would only spell out the marks).
QByteArray pseudoTable(const QByteArray& table) {
    static const QRegularExpression entry(QStringLiteral("^([A-Za-z0-9_.]+)(\\s*=\\s?)(.*)$"));
    QStringList lines;
    for (QString line : QString::fromUtf8(table).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = entry.match(line);
        const bool name = m.captured(1) == QLatin1String("language.name");
        const bool shown = m.captured(1).startsWith(QLatin1String("cover.")) || name;
        if (m.hasMatch() && shown) {
            QString text = m.captured(3).trimmed();
            text.replace(QLatin1String("\\n"), QLatin1String("\n"));
            text = name ? pseudoName(text) : pseudo(text);
            line = m.captured(1) + m.captured(2) + text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n')).toUtf8();
}

constexpr const char* kUsage =
    "Usage: pseudolang FROM_FOLDER TO_FOLDER\n"
    "Makes the tests' pseudo-language from the language in FROM_FOLDER (its\n"
    "folianto.ts and texts.txt) into TO_FOLDER: every text shown marked with\n"
    "brackets, its letters accented, made 40 % longer with words of other\n"
    "scripts, and written right to left.\n"
    "\n"
    "  --help   show this text\n";

int wrongUse(const QString& what) {
    std::fprintf(stderr, "pseudolang: %s\n%s", qPrintable(what), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList folders;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QLatin1String("--help")) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (a.startsWith(QLatin1Char('-'))) return wrongUse(QStringLiteral("unknown option %1").arg(a));
        folders << a;
    }
    if (folders.size() != 2) return wrongUse(QStringLiteral("needs two folders, FROM_FOLDER and TO_FOLDER"));
    QCoreApplication app(argc, argv);
    try {
        const QDir from(folders[0]), to(folders[1]);
        if (!to.mkpath(QStringLiteral("."))) throw std::runtime_error("cannot make " + folders[1].toStdString());
        writeAll(to.filePath(QStringLiteral("folianto.ts")),
                 pseudoTranslation(readAll(from.filePath(QStringLiteral("folianto.ts")))));
        writeAll(to.filePath(QStringLiteral("texts.txt")), pseudoTable(readAll(from.filePath(QStringLiteral("texts.txt")))));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pseudolang: %s\n", e.what());
        return 1;
    }
    return 0;
}
