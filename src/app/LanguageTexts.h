#pragma once
#include <QHash>
#include <QString>
#include <map>
#include <utility>
#include <vector>

#include "platform/services/Sound.h"

namespace folianto {

// What the game reads of a language's table of texts (texts.txt in the
// language's folder): its name, how espeak-ng speaks it and how it says what
// the voice cannot read as written, the books' titles, and the lines of a
// found book's announcement.
class LanguageTexts {
public:
    // The table of the language `code`, from the game's folders; empty when it
    // cannot be read (a line on standard error says so).
    static LanguageTexts of(const QString& code);
    static LanguageTexts fromText(const QString& text);

    bool empty() const { return texts_.isEmpty(); }
    // The language's name as its speakers write it ("Deutsch").
    QString name() const { return texts_.value(QStringLiteral("language.name")); }
    // Its voice; an empty name where the table has none.
    Voice voice() const;
    // The title of book `book` as it is read: its lines joined by spaces.
    QString title(int book) const;
    // The title as it stands on the cover: its lines, "\n" between them.
    QString titleOnCover(int book) const;
    // A text as the voice is given it: each written form the table says how
    // to say ("~ written = said") replaced by how it is said, the longest
    // first.
    QString said(const QString& text) const;
    // The announcement of a found book as this language speaks it: each of
    // the announcement's sound files with the line spoken in its place.
    std::map<QString, QString> announcement() const;

private:
    QString text(const QString& id) const;

    QHash<QString, QString> texts_;
    // Written forms and how they are said, the longest written form first.
    std::vector<std::pair<QString, QString>> pronunciations_;
};

}  // namespace folianto
