// Reading aloud, for a child who cannot read yet: with it on, every text the
// child must read is heard in the game's language when the pointer rests on
// it or a highlight comes to it, the terminal's question when it opens, a
// found book's title after its announcement, the help on request. With it
// off the game says nothing more than it ever did.

#include <gtest/gtest.h>

#include "app/LanguageTexts.h"
#include "app/ReadAloud.h"

#include <QTest>

#include "game/PlaySupport.h"

namespace folianto::test {
namespace {

constexpr int kUnderX = 960, kUnderY = 950;
constexpr int kRestMs = 500;

ProgramSettings readingAloud(bool on) {
    ProgramSettings settings;
    settings.settings.readAloud = on;
    return settings;
}

// The voice the language's own table names.
QString voiceOf(const QString& language) {
    return LanguageTexts::of(language).voice().name;
}

class ReadAloudTest : public ::testing::TestWithParam<QString> {
protected:
    ReadAloudTest() : s(generatedRunFolder(), nullptr, GetParam(), readingAloud(true)) {}

    void restOn(const QString& name) {
        s.moveMouse(name);
        s.advance(kRestMs);
    }
    void intoGame() {
        ASSERT_TRUE(startInAClearedLibrary(s));
        s.state().computerX[1] = kUnderX;
        s.state().computerY[1] = kUnderY;
        rebuildWorld(s);
    }
    QStringList spoken() { return s.sound.spoken(); }
    // A text as the game's voice is given it: its lines as one, each word the
    // language's table says how to say replaced by how it is said.
    QString said(const QString& shown) { return texts.said(ReadAloud::spoken(shown)); }
    QString titleSaid(int slot) { return said(titleInTable(GetParam(), s.state().drawnBook(slot))); }

    HeadlessSession s;
    const LanguageTexts texts = LanguageTexts::of(GetParam());  // read where the session finds the game's files
};

TEST_P(ReadAloudTest, AMenuEntryOrDifficultyThePointerRestsOn) {
    reachMenu(s);
    s.sound.clear();
    restOn("Label30");
    restOn("RadioButton1");
    EXPECT_EQ(spoken(), (QStringList{said(s.ui().Label30->text()), said(s.ui().RadioButton1->text())}));
    ASSERT_FALSE(s.sound.lines().empty());
    EXPECT_EQ(s.sound.lines().front().voice.name, voiceOf(GetParam()));
    // Passing over an entry without resting reads nothing.
    s.sound.clear();
    s.moveMouse("Label8");
    s.advance(kRestMs / 2);
    s.moveMouse("PaintBox3", QPoint(600, 50));
    s.advance(kRestMs);
    EXPECT_EQ(spoken(), QStringList());
}

TEST_P(ReadAloudTest, TheMenusHighlightReadsTheEntryItComesTo) {
    reachMenu(s);
    s.sound.clear();
    s.key(Qt::Key_Down);
    EXPECT_EQ(spoken(), QStringList{said(s.ui().Label30->text())});
    s.key(Qt::Key_Return);
    EXPECT_TRUE(s.shown("Panel10")) << "Enter uses the entry: the help";
}

TEST_P(ReadAloudTest, TheTerminalsQuestionWhenItOpensAndABooksTitleThePointerRestsOn) {
    intoGame();
    s.sound.clear();
    s.random().script({0});
    pressCtrl(s);
    ASSERT_TRUE(s.shown("Label5"));
    EXPECT_EQ(spoken(), QStringList{said(s.ui().Label5->text())});
    restOn("s3");
    const QString title = titleSaid(3);
    ASSERT_FALSE(title.isEmpty());
    EXPECT_EQ(spoken().value(1), title);
}

TEST_P(ReadAloudTest, ABooksTitleInTheOverview) {
    intoGame();
    s.click("Image13");
    s.advance(16 * 200);
    s.sound.clear();
    restOn("Image5");
    EXPECT_EQ(spoken(), QStringList{titleSaid(5)});
}

TEST_P(ReadAloudTest, AFoundBooksTitleAfterItsAnnouncement) {
    intoGame();
    // Its title and the other wanted books' were made ready when play began.
    EXPECT_TRUE(s.sound.prepared().contains(titleSaid(2)));
    s.state().computerX[1] = kAway;
    wantedInShelf(s, 2, 5, kUnderX, kUnderY);
    s.sound.clear();
    pressCtrl(s);
    const auto& plays = s.sound.log();
    ASSERT_FALSE(plays.empty());
    ASSERT_EQ(spoken(), QStringList{titleSaid(2)});
    EXPECT_GE(s.sound.lines().front().atMs, plays.back().atMs) << "after the announcement's last sound";
    EXPECT_TRUE(plays.back().name.endsWith("leer.wav"));
}

TEST_P(ReadAloudTest, TheHelpOnRequestByItsLoudspeakerOrTheSpaceBar) {
    reachMenu(s);
    s.click("Label30");
    s.sound.clear();
    s.click("Image29");
    ASSERT_EQ(spoken().size(), 1);
    EXPECT_TRUE(spoken()[0].startsWith(said(s.ui().Label12->text()))) << spoken()[0].toStdString();
    EXPECT_TRUE(spoken()[0].contains(said(s.ui().Label29->text()))) << spoken()[0].toStdString();
    s.key(Qt::Key_Space);
    EXPECT_EQ(spoken().size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Languages, ReadAloudTest,
                         ::testing::ValuesIn(everyLanguage()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

// Off (as it starts), the game reads nothing aloud, wherever the pointer
// rests; the help's loudspeaker still reads on request.
TEST(ReadAloudOff, SaysNothingButTheHelpOnRequest) {
    HeadlessSession s;
    reachMenu(s);
    s.moveMouse("Label7");
    s.advance(kRestMs);
    s.key(Qt::Key_Down);
    ASSERT_TRUE(startInAClearedLibrary(s));
    s.state().computerX[1] = kUnderX;
    s.state().computerY[1] = kUnderY;
    s.random().script({0});
    pressCtrl(s);
    s.moveMouse("s2");
    s.advance(kRestMs);
    EXPECT_EQ(s.sound.spoken(), QStringList());
    EXPECT_EQ(s.sound.prepared(), QStringList());
}

}  // namespace
}  // namespace folianto::test
