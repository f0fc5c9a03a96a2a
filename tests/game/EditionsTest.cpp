// The game in each of its languages: the words of its screens, the covers of
// its books and the voice of its announcements are that language's own, and
// none of them ever another language's.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/CoverPictures.h"
#include "app/Language.h"
#include "app/LanguageTexts.h"
#include "assets/AssetNames.h"
#include "game/PlaySupport.h"
#include "platform/controls/Panel.h"
#include "platform/services/Pictures.h"
#include "platform/services/WorkingFolder.h"

namespace folianto::test {
namespace {

// A shelf at (960, 950) lies under the hero standing at (1000, 1000).
constexpr int kShelfX = 960, kShelfY = 950;

bool samePicture(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// The first find and the last: the original speaks its own files; a further
// language speaks its own lines in their places, the chime stays everyone's,
// and the popup shows the book's cover with the language's own title.
TEST(Editions, AFoundBookIsAnnouncedInTheGamesLanguage) {
    struct Row {
        QString language;
        QStringList firstFind, lastFind;  // as heard
    };
    const Row rows[] = {
        {"de", {"gut2.wav", "gut2.wav", "gef.wav", "11.wav", "leer.wav"}, {"0.wav", "Gewonnen.wav"}},
        {"en", {"Great!", "Great!", "Found it!", "Eleven more books.", "leer.wav"},
         {"You found all the books!", "You won! Well done!"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language.toStdString());
        HeadlessSession s(generatedRunFolder(), nullptr, row.language);
        ASSERT_TRUE(startInAClearedLibrary(s));

        wantedInShelf(s, 1, 5, kShelfX, kShelfY);
        const int book = s.state().wantedBook(1);
        pressCtrl(s);
        EXPECT_EQ(s.soundNames(), (QStringList{"gut2.wav", "gut2.wav", "gef.wav", "11.wav", "leer.wav"}))
            << "the announcement's steps are the original's";
        EXPECT_EQ(s.sound.said(), row.firstFind);
        const QImage original = readPicture(QStringLiteral("buch%1.bmp").arg(book));
        EXPECT_EQ(samePicture(s.ui().Image18->picture(), original), row.language == "de")
            << "the cover in the popup bears the game's language's title";

        for (int k = 2; k <= 11; ++k) s.state().wanted[k] = kFound;
        wantedInShelf(s, 12, 6, kShelfX, kShelfY);
        s.sound.clear();
        pressCtrl(s);
        s.advance(16 * 200);
        EXPECT_EQ(s.sound.said(), row.lastFind);
    }
}

// A further language's voice speaks its announcement, never another's: the
// lines spoken in the files' places are its own table's, in its own voice.
TEST(Editions, EveryLanguageSpeaksItsAnnouncementInItsOwnVoice) {
    for (const QString& code : language::shipped()) {
        SCOPED_TRACE(code.toStdString());
        HeadlessSession s(generatedRunFolder(), nullptr, code);
        const LanguageTexts texts = LanguageTexts::of(code);
        if (code == language::kOriginal) {
            EXPECT_TRUE(s.sound.spokenInstead().empty()) << "the original speaks its files";
            continue;
        }
        EXPECT_EQ(s.sound.insteadVoice(), texts.voice());
        EXPECT_FALSE(texts.voice().name.isEmpty());
        for (const auto& [file, line] : texts.announcement()) {
            EXPECT_FALSE(line.isEmpty()) << file.toStdString() << " has no line";
            EXPECT_TRUE(s.sound.prepared().contains(line)) << line.toStdString() << " was not made ready";
        }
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

// A cover whose file cannot be read is named in the game's language, and no
// other book's picture stands in for it.
TEST(Editions, AMissingCoverIsNamedInTheGamesLanguage) {
    HeadlessSession probe(generatedRunFolder(), nullptr, "en");
    ASSERT_TRUE(startInAClearedLibrary(probe));
    const int book = probe.state().wantedBook(3);

    auto folder = folderWithout({QStringLiteral("buch%1.bmp").arg(book)});
    HeadlessSession s(folder->path(), nullptr, "en");
    // The same game as the probe's: the same clock, the same draws.
    ASSERT_TRUE(startInAClearedLibrary(s));
    ASSERT_EQ(s.state().wantedBook(3), book);
    EXPECT_EQ(s.errorNotice(), "Error opening a picture");
    EXPECT_TRUE(s.ui().Image3->picture().isNull()) << "a picture was shown for a cover that cannot be read";
}

// A book is the same book in every language: its cover keeps its colours,
// pattern and pictures, and only the title on its plate is the language's,
// drawn from its table when the cover is shown.
TEST(Editions, ACoverDiffersFromTheOriginalsOnlyInItsTitle) {
    setWorkingFolder(generatedRunFolder());
    setProgramFolder(QStringLiteral(FOLIANTO_TEST_LANGUAGES_DIR));
    QStringList further = language::shipped().mid(1);
    further << pseudoLanguage();
    for (const QString& code : further) {
        const LanguageTexts texts = LanguageTexts::of(code);
        CoverPictures covers;
        covers.useTitles(&texts);
        for (int n : {1, 7, 250, 499}) {
            SCOPED_TRACE(QStringLiteral("%1, book %2").arg(code).arg(n).toStdString());
            const QImage original = readPicture(QStringLiteral("buch%1.bmp").arg(n)).convertToFormat(QImage::Format_RGB32);
            const QImage translated = covers.read(n).convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(original.size(), translated.size());
            QRect changed;
            int differ = 0;
            for (int y = 0; y < original.height(); ++y)
                for (int x = 0; x < original.width(); ++x)
                    if (original.pixel(x, y) != translated.pixel(x, y)) {
                        ++differ;
                        changed |= QRect(x, y, 1, 1);
                    }
            EXPECT_GT(differ, 20) << "the title is the original's";
            // Inside the plate's rim, 45 x 24 of the cover's 54 x 75.
            EXPECT_LE(changed.width(), 44) << "more than the title changed";
            EXPECT_LE(changed.height(), 23) << "more than the title changed";
        }
    }
    setWorkingFolder({});
    setProgramFolder({});
}

}  // namespace
}  // namespace folianto::test
