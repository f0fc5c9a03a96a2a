// The game in each of its languages: the words of its screens, the covers of
// its books and the voice of its announcements are that language's own, and
// none of them ever another language's.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "assets/AssetNames.h"
#include "game/PlaySupport.h"
#include "platform/controls/Panel.h"
#include "platform/services/Pictures.h"

namespace folianto::test {
namespace {

// A shelf at (960, 950) lies under the hero standing at (1000, 1000).
constexpr int kShelfX = 960, kShelfY = 950;

bool samePicture(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// The first find and the last: each language's own spoken lines (from its
// folder), the shared chime, and the language's own cover in the popup.
TEST(Editions, AFoundBookIsAnnouncedInTheGamesLanguage) {
    struct Row {
        QString language;
        QString folder;  // where its own files lie
    };
    const Row rows[] = {{"de", ""}, {"en", "lang/en/"}, {pseudoLanguage(), "lang/" + pseudoLanguage() + "/"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language.toStdString());
        HeadlessSession s(generatedRunFolder(), nullptr, row.language);
        ASSERT_TRUE(startInAClearedLibrary(s));
        const QString& own = row.folder;

        wantedInShelf(s, 1, 5, kShelfX, kShelfY);
        const int book = s.state().wantedBook(1);
        pressCtrl(s);
        EXPECT_EQ(s.soundNames(), (QStringList{own + "gut2.wav", own + "gut2.wav", own + "gef.wav", own + "11.wav",
                                               "leer.wav"}));
        EXPECT_TRUE(samePicture(s.ui().Image18->picture(), readPicture(own + QStringLiteral("buch%1.bmp").arg(book))));

        for (int k = 2; k <= 11; ++k) s.state().wanted[k] = kFound;
        wantedInShelf(s, 12, 6, kShelfX, kShelfY);
        s.sound.clear();
        pressCtrl(s);
        s.advance(16 * 200);
        EXPECT_EQ(s.soundNames(), (QStringList{own + "0.wav", own + "Gewonnen.wav"}));
    }
}

TEST(Editions, TheEnglishEditionSpeaksEnglishOnEveryScreen) {
    HeadlessSession s(generatedRunFolder(), nullptr, "en");
    reachMenu(s);
    Ui::Form1& ui = s.ui();
    EXPECT_EQ(ui.Label7->text(), "Play");
    EXPECT_EQ(ui.Label30->text(), "Help");
    EXPECT_EQ(ui.Label8->text(), "Quit");
    EXPECT_EQ(ui.RadioButton1->text(), "Easy");
    EXPECT_EQ(ui.RadioButton3->text(), "Hard");
    EXPECT_EQ(ui.Label12->text(), "How to play");
    EXPECT_EQ(ui.Label31->text(), "Back");
    EXPECT_EQ(ui.Label5->text(), "Which book should I look for? Click on it.");
    EXPECT_EQ(ui.Label6->text(), "Off");
    EXPECT_EQ(ui.Label3->text(), "Found:");
    EXPECT_EQ(ui.Label4->text(), "OPAC") << "the catalogue's name stays";

    startPlay(s);
    s.click("Image13");
    s.advance(16 * 200);
    EXPECT_EQ(ui.Label2->text(), "To find:");
    s.click("Image13");
    s.advance(15 * 200);
    s.click("Image14");
    EXPECT_EQ(ui.Label7->text(), "New game");
}

// An English cover that cannot be read is named in English, and the German
// one is not taken instead.
TEST(Editions, AMissingCoverIsNamedInTheGamesLanguageAndNotTakenFromAnother) {
    HeadlessSession probe(generatedRunFolder(), nullptr, "en");
    ASSERT_TRUE(startInAClearedLibrary(probe));
    const int book = probe.state().wantedBook(3);

    auto folder = folderWithout({QStringLiteral("lang/en/buch%1.bmp").arg(book)});
    HeadlessSession s(folder->path(), nullptr, "en");
    // The same game as the probe's: the same clock, the same draws.
    ASSERT_TRUE(startInAClearedLibrary(s));
    ASSERT_EQ(s.state().wantedBook(3), book);
    EXPECT_EQ(s.errorNotice(), "Error opening a picture");
    EXPECT_TRUE(s.ui().Image3->picture().isNull()) << "another language's cover was shown";
}

}  // namespace
}  // namespace folianto::test
