// A language's table of the texts drawn into pictures or spoken, as the asset
// generator reads it, and how a cover's title is laid out on its plate.

#include <gtest/gtest.h>

#include <QStringList>

#include "covers/CoverArt.h"
#include "LanguageTable.h"
#include "Output.h"

using namespace folianto;

namespace {

// A whole table: every id with a text, then `extra` lines.
QString tableWith(const QStringList &extra = {}, const QString &leaveOut = {})
{
    QStringList lines = {"# a comment", ""};
    for (const QString &id : LanguageTable::requiredIds()) {
        if (id == leaveOut)
            continue;
        lines << id + " = " + (id.startsWith("speech.rate") || id.startsWith("speech.pitch") ? "50" : "Wort " + id);
    }
    return (lines + extra).join('\n');
}

// What reading the table says is wrong, or nothing.
std::string refusal(const QString &text)
{
    try {
        LanguageTable::parse(text, "lang/xx/texts.txt");
        return {};
    } catch (const GenerationError &e) {
        return e.what();
    }
}

TEST(LanguageTable, AWholeTableIsReadWithItsLineBreaks)
{
    const LanguageTable table = LanguageTable::parse(tableWith({}, "cover.7") + "\ncover.7 = Sleepy\\nPig\\\\", "t");
    EXPECT_EQ(table.text("cover.7"), "Sleepy\nPig\\");
    EXPECT_EQ(table.text("say.good"), "Wort say.good");
    EXPECT_EQ(table.number("speech.rate"), 50);
}

// Each fault names the file, and the id or the line, so a translator can
// mend it; the build stops on it.
TEST(LanguageTable, AnUnfinishedOrBrokenTableIsRefusedNamingWhatIsWrong)
{
    struct Row {
        const char *what;
        QString text;
        std::string named;
    };
    const Row rows[] = {
        {"an id missing", tableWith({}, "cover.123"), "cover.123"},
        {"a spoken line missing", tableWith({}, "say.left.11"), "say.left.11"},
        {"an id twice", tableWith({"say.good = Gut"}), "\"say.good\" is there twice"},
        {"an id no language has", tableWith({"cover.500 = Zu viel"}), "unknown id \"cover.500\""},
        {"an id without its text", tableWith({}, "say.won") + "\nsay.won = ", "\"say.won\" has no text"},
        {"a line that is no entry", tableWith({"Gewonnen!"}), "not a line of the form"},
        {"a rate that is no number", tableWith({}, "speech.rate") + "\nspeech.rate = fast", ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        if (row.named.empty()) {
            // Read, but refused when the number is asked for.
            const LanguageTable table = LanguageTable::parse(row.text, "lang/xx/texts.txt");
            EXPECT_THROW(table.number("speech.rate"), GenerationError);
            continue;
        }
        const std::string said = refusal(row.text);
        EXPECT_NE(said.find("lang/xx/texts.txt"), std::string::npos) << said;
        EXPECT_NE(said.find(row.named), std::string::npos) << said;
    }
}

TEST(LanguageTable, TheShippedTablesAreWhole)
{
    for (const char *code : {"de", "en"}) {
        SCOPED_TRACE(code);
        EXPECT_NO_THROW(LanguageTable::read(QStringLiteral(FOLIANTO_TEST_LANGUAGE_DIR "/%1/texts.txt").arg(code)));
    }
}

// A title keeps the lines its text gives, in the largest size from 10 pixels
// down at which they fit the 45 x 24 plate; a line too wide wraps at its
// spaces; one word too wide even at the smallest size fits nowhere.
TEST(CoverTitle, FitsItsPlateOrIsNamedAsNotFitting)
{
    struct Row {
        QString title;
        std::vector<QString> lines;  // empty: does not fit
        int largestPixels;           // the size it is drawn at, at most
    };
    const Row rows[] = {
        {"Der\nDrache", {"Der", "Drache"}, 10},
        {"Sleepy\nPig", {"Sleepy", "Pig"}, 10},
        {"Wild\nCaterpillar", {"Wild", "Caterpillar"}, 8},
        {"[Łîţţļé\nĶåñĝåŕöö ~~~]", {"[Łîţţļé", "Ķåñĝåŕöö", "~~~]"}, 7},
        {"Supercalifragilistic", {}, 0},
        {"One\nTwo\nThree\nFour", {}, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.title.toStdString());
        const auto layout = layOutTitle(row.title);
        if (row.lines.empty()) {
            EXPECT_FALSE(layout.has_value());
            continue;
        }
        ASSERT_TRUE(layout.has_value());
        EXPECT_EQ(layout->lines, row.lines);
        EXPECT_LE(layout->pixels, row.largestPixels);
        EXPECT_GE(layout->pixels, 7);
    }
}

} // namespace
