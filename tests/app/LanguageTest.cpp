// Which language the game speaks, and what a language in force changes: the
// window's texts, and the covers and spoken lines it names.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "app/Language.h"
#include "app/Options.h"
#include "assets/AssetNames.h"
#include "platform/services/WorkingFolder.h"
#include "support/HeadlessSession.h"

// Readable failure messages.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace folianto {
namespace {

// One choice: the language asked for, the desktop's, and the one the game takes.
struct Choosing {
    QString asked;
    QStringList desktop;
    QString chosen;
};
void expectChosen(const std::vector<Choosing>& rows, const QStringList& shipped) {
    for (const Choosing& row : rows) {
        const language::Choice choice = language::choose(row.asked, row.desktop, shipped);
        const std::string said = (row.asked + " / " + row.desktop.join(',')).toStdString();
        EXPECT_EQ(choice.code, row.chosen) << said;
        EXPECT_EQ(choice.error, "") << said;
    }
}

TEST(Language, TheOneAskedForThenTheDesktopsThenTheOriginal) {
    expectChosen({
        {"en", {"de-DE"}, "en"},
        {"EN", {}, "en"},
        {"en-GB", {}, "en"},
        {"de", {"en-US"}, "de"},
        // The desktop's languages in its order; by full code or by the language alone.
        {"", {"en-US", "de"}, "en"},
        {"", {"en_GB.UTF-8"}, "en"},
        {"", {"fr-FR", "pt", "en", "de"}, "en"},
        {"", {"de-AT", "en"}, "de"},
        // None of them shipped, or none said: the original.
        {"", {"sv-SE", "it"}, "de"},
        {"", {"C"}, "de"},
        {"", {}, "de"},
    }, {"de", "en"});
}

TEST(Language, EveryVarietyOfALanguageGetsIt) {
    expectChosen({
        {"", {"pt-BR"}, "pt"},
        {"", {"pt_PT.UTF-8"}, "pt"},
        {"pt-BR", {}, "pt"},
        {"", {"zh_CN.UTF-8"}, "zh"},
        {"", {"zh-Hans-CN"}, "zh"},
        {"", {"es-MX", "en"}, "es"},
        {"", {"fr_CA"}, "fr"},
        {"", {"de_DE@euro"}, "de"},
        {"", {"no_NO.UTF-8"}, "nb"},
        {"", {"nn-NO"}, "nb"},
        {"no", {}, "nb"},
    }, {"de", "en", "es", "fr", "nb", "pt", "zh"});
}

TEST(Language, OneNotShippedIsRefusedInOneLineNamingTheShippedOnes) {
    const language::Choice choice = language::choose("fr", {"en"}, {"de", "en"});
    EXPECT_FALSE(choice.error.contains('\n'));
    for (const char* named : {"\"fr\"", "de (German)", "en (English)"})
        EXPECT_TRUE(choice.error.contains(named)) << named << " in " << choice.error.toStdString();
}

TEST(Language, TheOptionNamesALanguage) {
    EXPECT_EQ(parseOptions({"--lang", "en"}).language, "en");
    EXPECT_EQ(parseOptions({"--lang=en", "--window"}).language, "en");
    EXPECT_EQ(parseOptions({}).language, "");
    for (const QStringList& bad : {QStringList{"--lang"}, QStringList{"--lang="}, QStringList{"--lang", "--window"}})
        EXPECT_NE(parseOptions(bad).error, "") << bad.join(' ').toStdString();
    EXPECT_TRUE(usageText("de (German), en (English)").contains("--lang L"));
    EXPECT_TRUE(usageText("de (German), en (English)").contains("en (English)"));
}

// Folders beside the game: a language is shipped when its folder holds a
// translation; the original needs none and comes first.
TEST(Language, TheShippedLanguagesAreTheFoldersWithATranslation) {
    QTemporaryDir work, program;
    const QDir w(work.path()), p(program.path());
    for (const QString& file : {"lang/fr/folianto.qm", "lang/de/folianto.qm"}) {
        w.mkpath(QFileInfo(file).path());
        QFile(w.filePath(file)).open(QIODevice::WriteOnly);
    }
    w.mkpath("lang/it");  // covers, no translation
    p.mkpath("lang/en");
    QFile(p.filePath("lang/en/folianto.qm")).open(QIODevice::WriteOnly);
    setWorkingFolder(work.path());
    setProgramFolder(program.path());
    EXPECT_EQ(language::shipped(), (QStringList{"de", "en", "fr"}));
    setWorkingFolder({});
    setProgramFolder({});
}

TEST(Language, TheBuildShipsEnglish) {
    setWorkingFolder(test::generatedRunFolder());
    EXPECT_TRUE(language::shipped().startsWith("de"));
    EXPECT_TRUE(language::shipped().contains("en"));
    setWorkingFolder({});
}

// While English is in force the window's texts are English, written left to
// right; a language whose translation says so is written right to left; the
// original comes back at the end. Where a language's files are is said in
// one place.
TEST(Language, InForceItTranslatesAndSetsTheDirection) {
    setWorkingFolder(test::generatedRunFolder());
    setProgramFolder(QStringLiteral(FOLIANTO_TEST_LANGUAGES_DIR));
    {
        LanguageInUse english("en");
        EXPECT_EQ(QCoreApplication::translate("Form1", "Spielen"), "Play");
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        ASSERT_TRUE(english.switchTo(test::pseudoLanguage()));
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft) << "the pseudo-language reads right to left";
        ASSERT_TRUE(english.switchTo("en"));
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }
    EXPECT_EQ(QCoreApplication::translate("Form1", "Spielen"), "Spielen");
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(language::fileOf("de", "texts.txt"), "texts.txt");
    EXPECT_EQ(language::fileOf("en", "texts.txt"), "lang/en/texts.txt");
    EXPECT_FALSE(findWorkingFile(language::fileOf("en", "folianto.qm")).isEmpty());
    setWorkingFolder({});
    setProgramFolder({});
}

TEST(Language, ATranslationThatCannotBeReadIsRefused) {
    QTemporaryDir work;
    QDir(work.path()).mkpath("lang/xx");
    QFile broken(QDir(work.path()).filePath("lang/xx/folianto.qm"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a translation");
    broken.close();
    setWorkingFolder(work.path());
    EXPECT_THROW(LanguageInUse("xx"), std::runtime_error);
    EXPECT_THROW(LanguageInUse("yy"), std::runtime_error);
    EXPECT_EQ(QCoreApplication::translate("Form1", "Spielen"), "Spielen") << "the original stays in force";
    setWorkingFolder({});
}

}  // namespace
}  // namespace folianto
