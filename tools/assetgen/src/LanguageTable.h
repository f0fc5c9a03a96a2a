#pragma once

#include <QString>

#include <map>
#include <vector>

// One language's table of the texts drawn into pictures or spoken
// (lang/<code>/texts.txt): lines of "id = text", "#" starting a comment,
// "\n" in a text a line break, and "~ written = said" for how the voice says
// words it cannot read as written. Every language has the same ids; a table
// that lacks one, holds one twice or holds one no language has is refused,
// naming the id, so an unfinished translation fails the build.
class LanguageTable {
public:
    // Reads and checks the table; throws GenerationError naming the file,
    // the line and what is wrong.
    static LanguageTable read(const QString &path);
    // Checks the text of a table already read, as `read` does.
    static LanguageTable parse(const QString &text, const QString &source);

    // The text of `id` (one of requiredIds()).
    QString text(const QString &id) const;
    int number(const QString &id) const;
    const QString &source() const { return source_; }

    // The ids every language's table holds.
    static const std::vector<QString> &requiredIds();
    static QString coverId(int book);
    static QString countId(int remaining);

private:
    QString source_;
    std::map<QString, QString> texts_;
    // "~ written = said": how the voice says words it cannot read as written.
    std::map<QString, QString> pronunciations_;
};
