#include "app/ReadAloud.h"

#include <QRegularExpression>

#include "platform/services/Sound.h"

namespace folianto {

QString ReadAloud::spoken(const QString& shown) {
    static const QRegularExpression breaks(QStringLiteral("\\s*\\n\\s*| {3,}"));
    QString text = shown;
    // A heading on a line of its own ends where its text begins.
    text.replace(breaks, QStringLiteral(". "));
    return text.replace(QStringLiteral(".. "), QStringLiteral(". ")).trimmed();
}

void ReadAloud::setOn(bool on) {
    on_ = on;
    if (!on) sound_.say(QString(), texts_.voice());
}

void ReadAloud::useLanguage(LanguageTexts texts) {
    sound_.say(QString(), texts_.voice());
    texts_ = std::move(texts);
}

void ReadAloud::read(const QString& shown) {
    if (!on_ || texts_.empty()) return;
    sound_.say(texts_.said(spoken(shown)), texts_.voice());
}

void ReadAloud::readOnRequest(const QString& shown) {
    if (texts_.empty()) return;
    sound_.say(texts_.said(spoken(shown)), texts_.voice());
}

void ReadAloud::readTitle(int book) {
    if (!on_ || texts_.empty()) return;
    sound_.say(texts_.said(texts_.title(book)), texts_.voice());
}

void ReadAloud::prepare(const QStringList& shown) {
    if (!on_ || texts_.empty()) return;
    QStringList lines;
    for (const QString& text : shown) lines << texts_.said(spoken(text));
    sound_.prepare(lines, texts_.voice());
}

void ReadAloud::prepareTitles(const QList<int>& books) {
    if (!on_ || texts_.empty()) return;
    QStringList titles;
    for (int book : books) titles << texts_.said(texts_.title(book));
    sound_.prepare(titles, texts_.voice());
}

}  // namespace folianto
