#pragma once
#include <QHash>
#include <QString>

#include "platform/services/Sound.h"

namespace folianto {

// What the game reads of a language's table of texts (texts.txt, beside the
// language's covers): its name, how espeak-ng speaks it, and the books'
// titles as they stand on the covers.
class LanguageTexts {
public:
    // The table of the language in force, from the game's folders; empty when
    // it cannot be read (a line on standard error says so).
    static LanguageTexts inForce();
    static LanguageTexts fromText(const QString& text);

    bool empty() const { return texts_.isEmpty(); }
    // The language's name as its speakers write it ("Deutsch").
    QString name() const { return texts_.value(QStringLiteral("language.name")); }
    // Its voice; an empty name where the table has none.
    Voice voice() const;
    // The title of book `book` as it is read: its lines joined by spaces.
    QString title(int book) const;

private:
    QHash<QString, QString> texts_;
};

}  // namespace folianto
