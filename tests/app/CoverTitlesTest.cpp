// Every language's titles on the books' covers: each fits its plate whole,
// in letters the game's own fonts have, and a further language's title is
// its own, drawn where the original's stood.

#include <gtest/gtest.h>

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "app/CoverPictures.h"
#include "app/LanguageTexts.h"
#include "covers/CoverArt.h"
#include "covers/ScriptFonts.h"
#include "platform/services/WorkingFolder.h"
#include "support/HeadlessSession.h"

namespace folianto::test {
namespace {

// The language's folders as the game finds them, the tests' own among them.
class InTheGamesFolders : public ::testing::Test {
protected:
    InTheGamesFolders() {
        setWorkingFolder(generatedRunFolder());
        setProgramFolder(QStringLiteral(FOLIANTO_TEST_LANGUAGES_DIR));
    }
    ~InTheGamesFolders() override {
        setWorkingFolder({});
        setProgramFolder({});
    }
};

// What of a line of a title no font the game brings can show: a letter no
// font has (a box), or one taken from a font the desktop happens to have.
QString lettersAmiss(const QString& line, const QFont& font) {
    QTextLayout layout(line, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QStringList own = QStringList{"Liberation Sans"} + scriptFontFamilies();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        if (std::find(glyphs.begin(), glyphs.end(), 0u) != glyphs.end()) return QStringLiteral("a box");
        if (!own.contains(run.rawFont().familyName(), Qt::CaseInsensitive))
            return QStringLiteral("letters of the desktop's font ") + run.rawFont().familyName();
    }
    return {};
}

using CoverTitles = InTheGamesFolders;

TEST_F(CoverTitles, EveryTitleOfEveryLanguageFitsItsPlateInTheGamesOwnLetters) {
    for (const QString& code : everyLanguage().mid(1)) {
        const LanguageTexts texts = LanguageTexts::of(code);
        ASSERT_FALSE(texts.empty()) << code.toStdString();
        CoverPictures covers;
        covers.useTitles(&texts);
        for (int book = 1; book <= kCoverCount; ++book) {
            const QString title = texts.titleOnCover(book);
            const std::string named = QStringLiteral("%1, book %2: \"%3\"").arg(code).arg(book).arg(title).toStdString();
            ASSERT_FALSE(title.isEmpty()) << named;
            EXPECT_TRUE(covers.titleFits(book)) << named << " fits no size of its plate";
            const std::optional<TitleLayout> layout = covers.titleOf(book);
            ASSERT_TRUE(layout);
            for (const QString& line : layout->lines) {
                const QString amiss = lettersAmiss(line, titleFont(layout->pixels, layout->stretch));
                EXPECT_TRUE(amiss.isEmpty()) << named << " shows " << amiss.toStdString();
            }
        }
    }
}

// The original's covers are its files as they are; a further language's
// title is laid out from its own table.
TEST_F(CoverTitles, TheOriginalDrawsNoTitleAndAFurtherLanguageItsOwn) {
    CoverPictures original;
    original.useTitles(nullptr);
    EXPECT_FALSE(original.titleOf(75));
    const LanguageTexts english = LanguageTexts::of("en");
    CoverPictures covers;
    covers.useTitles(&english);
    const std::optional<TitleLayout> title = covers.titleOf(75);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->lines, (std::vector<QString>{"Sleepy", "Pig"}));
}

}  // namespace
}  // namespace folianto::test
