#pragma once
#include <QString>
#include <QStringList>
#include <memory>

class QTranslator;

namespace folianto {

// The languages the game speaks. German is the original: its texts are the
// layout's and the code's own, its covers and speech lie in the game's
// folder. Every further language is data in a folder of its own,
// lang/<code>/: its translation of the window's texts (folianto.qm), its
// covers and its spoken lines. A folder that holds a translation is a
// language the game ships; no code names one.
namespace language {

inline constexpr const char* kOriginal = "de";

// Where a language keeps its file `name` inside the game's folders: the
// original its table of texts in the game's folder itself ("texts.txt"),
// every further language all of its files in a folder of its own
// ("lang/en/texts.txt", "lang/en/folianto.qm").
QString fileOf(const QString& code, const QString& name);

// The shipped languages' codes: the original first, then the others in
// alphabetical order.
QStringList shipped();

// "de (Deutsch), en (English)": the shipped languages as a player reads them.
QString listed(const QStringList& codes);

// Which language to play in: the one asked for on the command line if it is
// shipped; else the first of the desktop's languages (most wanted first,
// such as "en-GB", "de") that is shipped; else the original. A code is
// matched in full, else by its language alone ("en-GB" plays "en").
struct Choice {
    QString code;
    QString error;  // set when the language asked for is not shipped
};
Choice choose(const QString& asked, const QStringList& desktopLanguages, const QStringList& shipped);

}  // namespace language

// Puts a language in force while it lives: the window's texts come from its
// translation (install it before the window's layout is built), and they
// read in its direction (right to left where its translation says so).
// Ending puts the original back.
class LanguageInUse {
public:
    // Throws std::runtime_error when a further language's translation cannot be read.
    explicit LanguageInUse(const QString& code);
    ~LanguageInUse();
    LanguageInUse(const LanguageInUse&) = delete;
    LanguageInUse& operator=(const LanguageInUse&) = delete;

    const QString& code() const { return code_; }
    // Puts another language in force instead; false (the language in force
    // staying) when its translation cannot be read.
    bool switchTo(const QString& code);

private:
    // The translation of `code` loaded, or nothing for the original; throws
    // std::runtime_error when it cannot be read.
    static std::unique_ptr<QTranslator> translationOf(const QString& code);

    QString code_;
    std::unique_ptr<QTranslator> translator_;
};

}  // namespace folianto
