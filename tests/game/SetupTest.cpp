// A new game's setup, run as the game runs it: "Spielen" leaves loading at 1
// and enables initializierung, whose first tick sets everything up.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <set>

#include "assets/AssetNames.h"
#include "game/Placement.h"
#include "platform/controls/ControlLooks.h"
#include "platform/controls/ImageControl.h"
#include "platform/controls/ListBox.h"
#include "platform/services/Pictures.h"
#include "render/World.h"
#include "support/HeadlessSession.h"

namespace folianto {
namespace {

using test::HeadlessSession;

// What the menu's "Spielen" leaves behind, then the setup tick.
void startGame(HeadlessSession& s) {
    s.state().loading = 1;
    s.ui().Label1->show();
    s.timers().initializierung.start();
    s.advance(500);
}

// What the door leaves behind: play stopped, the live world released.
void leaveGame(HeadlessSession& s) {
    s.timers().bewegung.stop();
    s.timers().Timer2.stop();
    s.timers().Timer3.stop();
    s.ui().Panel2->hide();
    s.state().worldLive.reset();
    s.game.context().running = false;
}

template <int N>
void expectDistinctIn(const Table<int, N>& table, int low, int high, const char* name) {
    std::set<int> seen;
    for (int v : table) {
        EXPECT_GE(v, low) << name;
        EXPECT_LE(v, high) << name;
        seen.insert(v);
    }
    EXPECT_EQ(int(seen.size()), N) << name << " holds a repeated value";
}

QImage asArgb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

ImageControl* image(HeadlessSession& s, const QString& name) { return s.controlAs<ImageControl>(name); }

// Everything a fresh game must hold, whatever the random numbers were.
void expectFreshGame(HeadlessSession& s) {
    GameState& g = s.state();
    EXPECT_EQ(g.heroX, 1000);
    EXPECT_EQ(g.heroY, 1850);
    EXPECT_EQ(g.heroOldX, 1000);
    EXPECT_EQ(g.heroOldY, 1850);
    EXPECT_EQ((std::array{g.wormX[1], g.wormY[1], g.wormX[2], g.wormY[2]}), (std::array{100, 1500, 1500, 100}));
    for (int w = 1; w <= 2; ++w) {
        EXPECT_EQ(g.wormOldX[w], g.wormX[w]);
        EXPECT_EQ(g.wormOldY[w], g.wormY[w]);
        for (int goal : {g.wormGoalX[w], g.wormGoalY[w]}) {
            EXPECT_EQ(goal % 5, 0);
            EXPECT_GE(goal, 0);
            EXPECT_LE(goal, 1795);
        }
    }
    EXPECT_GE(g.ratX, 0);
    EXPECT_LT(g.ratX, 2000);
    EXPECT_GE(g.ratY, 0);
    EXPECT_LT(g.ratY, 1500);
    EXPECT_EQ(g.ratOldX, g.ratX);
    EXPECT_EQ(g.ratOldY, g.ratY);

    expectDistinctIn(g.bookNumbers, 1, 499, "bookNumbers");
    expectDistinctIn(g.stockIndex, 1, 249, "stockIndex");
    expectDistinctIn(g.wanted, 1, 49, "wanted");
    EXPECT_EQ(g.wantedCopy, g.wanted);

    for (int i = 1; i <= 52; ++i) {
        EXPECT_EQ(g.shelfBook[i], i <= 50 ? g.bookNumbers[g.stockIndex[i]] : kEmptyShelf) << "shelf " << i;
        EXPECT_TRUE(g.shelfX[i] >= 0 && g.shelfX[i] < 1900 && g.shelfY[i] >= 0 && g.shelfY[i] < 1800);
        EXPECT_FALSE(crowdsHero(g.shelfX[i], g.shelfY[i], 1000, 1850)) << "shelf " << i;
    }
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(g.computerOn[i], 1);
        EXPECT_FALSE(crowdsHero(g.computerX[i], g.computerY[i], 1000, 1850)) << "computer " << i;
    }
    EXPECT_TRUE(g.chipX[1] >= 0 && g.chipX[1] < 2000 && g.chipY[1] >= 0 && g.chipY[1] < 2000);
    EXPECT_TRUE(g.driverX >= 0 && g.driverX < 2000 && g.driverY >= 0 && g.driverY < 2000);
    EXPECT_EQ(g.haveChip, 0);
    EXPECT_EQ(g.haveDriver, 0);

    for (int k = 1; k <= 12; ++k) {
        const int book = g.wantedBook(k);
        const QImage cover = asArgb(readPicture(asset::coverFile(book)));
        EXPECT_EQ(asArgb(image(s, QStringLiteral("Image%1").arg(k))->picture()), cover) << "slot " << k;
        EXPECT_EQ(asArgb(image(s, QStringLiteral("s%1").arg(k))->picture()), cover) << "slot " << k;
        EXPECT_EQ(tagOf(s.control(QStringLiteral("s%1").arg(k))), book);
        EXPECT_FALSE(s.control(QStringLiteral("s%1").arg(k))->isHidden());
        EXPECT_EQ(s.control(QStringLiteral("Image%1").arg(k))->pos(), g.slotPos[k]);
    }

    ASSERT_TRUE(g.worldLive && g.worldClean);
    EXPECT_EQ(g.worldLive->size(), QSize(2000, 2000));
    EXPECT_TRUE(*g.worldClean == *g.worldLive);
    EXPECT_EQ(g.redrawTicks, 1000);
    EXPECT_EQ(g.loading, 0);
    EXPECT_TRUE(s.game.context().running);

    Timers& t = s.timers();
    EXPECT_FALSE(t.initializierung.enabled());
    EXPECT_TRUE(t.bewegung.enabled());
    EXPECT_TRUE(t.Timer2.enabled());
    EXPECT_TRUE(t.Timer3.enabled());
    EXPECT_TRUE(s.shown("Panel2"));
    EXPECT_FALSE(s.shown("Label1"));
    EXPECT_EQ(s.ui().Label2->text(), QStringLiteral("Suchen:"));
}

TEST(Setup, StartsAGameByTheRules) {
    HeadlessSession s;
    s.state().haveChip = 1;
    s.state().haveDriver = 1;
    const int generation = s.game.context().gameGeneration;
    startGame(s);

    expectFreshGame(s);
    EXPECT_EQ(s.game.context().gameGeneration, generation + 1);
    EXPECT_EQ(s.platform.pointer.history(), (std::vector<int>{-1, 0}));
    EXPECT_EQ(s.errorNotice(), QString());
    EXPECT_EQ(asArgb(s.ui().Image15->picture()), asArgb(readPicture(asset::kEmptyPicture)));
    EXPECT_EQ(asArgb(s.ui().Image17->picture()), asArgb(readPicture(asset::kEmptyPicture)));

    // The hidden record lists get the tables, in order.
    const GameState& g = s.state();
    const QStringList stock = s.ui().ListBox1->lines();
    ASSERT_EQ(stock.size(), 250);
    EXPECT_EQ(stock.first().toInt(), g.bookNumbers[1]);
    EXPECT_EQ(stock.last().toInt(), g.bookNumbers[250]);
    EXPECT_EQ(s.ui().ListBox2->lines().size(), 50);
    ASSERT_EQ(s.ui().ListBox3->lines().size(), 12);
    EXPECT_EQ(s.ui().ListBox3->lines().at(11).toInt(), g.wanted[12]);

    // Panels stand where play expects them.
    EXPECT_EQ(s.ui().comp4->pos(), QPoint(23, 36));
    EXPECT_EQ(s.ui().comp3->pos(), QPoint(319, 353));
    EXPECT_EQ(s.ui().comp2->pos(), QPoint(221, 397));
    EXPECT_EQ(s.ui().comp->pos(), QPoint(47, 425));
    EXPECT_EQ(s.ui().Panel6->pos(), QPoint(8, 8));
    EXPECT_EQ(s.ui().Panel7->pos(), QPoint(264, 16));
    EXPECT_EQ(s.ui().Panel5->pos(), QPoint(8, 8));
    EXPECT_EQ(s.ui().Panel1->pos(), QPoint(32, 24));

    // Shelf numbers were asked about once per shelf place, 52 included.
    EXPECT_EQ(s.windows.timesAsked(), 52);
    // The minimap already shows the library.
    EXPECT_NE(s.ui().PaintBox1->canvas().pixel(30, 30), 0u);

    // The world setup drew is the one the refresh repaints every 30 seconds.
    QImage drawn = *s.state().worldLive;
    s.game.game().world().repaint();
    s.game.game().world().drawComputers();
    EXPECT_TRUE(drawn == *s.state().worldLive);
}

// Setup draws the library a band of rows at a time; whatever stands across
// the bands' edges (every shelf at another row, numbered, the computers and
// items half outside the world) comes out as drawn whole, in setup's order,
// and the clean world is the same as the live one.
TEST(Setup, TheLibraryDrawnInBandsIsTheLibraryDrawnWhole) {
    HeadlessSession s;
    s.windows.add(QStringLiteral("TAppBuilder"));
    startGame(s);
    GameState& g = s.state();
    for (int i = 1; i <= 52; ++i) {
        g.shelfX[i] = (i * 211) % 1870;
        g.shelfY[i] = i * 37 - 20;
    }
    const QPoint computers[] = {{40, -30}, {300, 47}, {600, 1950}, {310, 60}};
    for (int i = 1; i <= 4; ++i) {
        g.computerX[i] = computers[i - 1].x();
        g.computerY[i] = computers[i - 1].y();
        g.computerOn[i] = i % 2;
    }
    g.chipX[1] = 330;
    g.chipY[1] = 80;  // over a computer
    g.driverX = 1990;
    g.driverY = 1990;
    World& world = s.game.game().world();
    world.drawLibrary();
    const QImage live = *g.worldLive, clean = *g.worldClean;
    EXPECT_TRUE(live == clean);
    world.redrawStaticIn(QRect(0, 0, 2000, 2000));
    EXPECT_TRUE(*g.worldClean == clean);
}

// Every random number of setup scripted, rejected places included.
TEST(Setup, DrawsInTheGamesOrder) {
    HeadlessSession s;
    std::vector<int> script{1999, 1499,                  // rat
                            1799, 4, 7, 1795};           // worm goals
    for (int v : {0, 3, 3, 1, 2}) script.push_back(v);   // stock: 0 and a repeat are drawn again
    for (int v = 4; v <= 250; ++v) script.push_back(v);
    script.push_back(50);                                // shelved part, 0 skipped
    script.push_back(0);
    for (int v = 49; v >= 1; --v) script.push_back(v);
    for (int v : {12, 0, 12}) script.push_back(v);       // wanted
    for (int v = 11; v >= 1; --v) script.push_back(v);
    for (int v : {868, 1748, 867, 1750,                  // shelf 1: rejected, then accepted
                  1071, 1750,                            // shelf 2
                  1000, 1747})                           // shelf 3
        script.push_back(v);
    for (int i = 4; i <= 52; ++i) {
        script.push_back(10 * i);
        script.push_back(20 * i);
    }
    for (int v : {1000, 1748, 1899, 1799,  // computer 1: rejected, then in the far corner
                  0, 0, 0, 0, 5, 5,        // computers may share a place
                  1999, 1999, 1918, 1917,  // chip: at the right edge, y drawn again until
                                           // the hero can reach it
                  0, 0})                   // screwdriver
        script.push_back(v);
    s.advance(100);  // the backdrop has drawn its dots
    s.random().script(script);
    startGame(s);

    EXPECT_EQ(s.random().scriptedLeft(), 0u);
    const GameState& g = s.state();
    EXPECT_EQ(g.ratX, 1999);
    EXPECT_EQ(g.ratY, 1499);
    EXPECT_EQ((std::array{g.wormGoalX[1], g.wormGoalY[1], g.wormGoalX[2], g.wormGoalY[2]}),
              (std::array{1795, 0, 5, 1795}));
    EXPECT_EQ((std::array{g.bookNumbers[1], g.bookNumbers[2], g.bookNumbers[3], g.bookNumbers[4]}),
              (std::array{3, 1, 2, 4}));
    EXPECT_EQ(g.bookNumbers[250], 250);
    EXPECT_EQ(g.stockIndex[1], 50);
    EXPECT_EQ(g.stockIndex[50], 1);
    EXPECT_EQ(g.wanted[1], 12);
    EXPECT_EQ(g.wanted[2], 11);
    EXPECT_EQ(g.wanted[12], 1);
    EXPECT_EQ(g.wantedCopy, g.wanted);
    // Slot 1 is the book that starts in shelf 12: stock entry 39, book 39.
    EXPECT_EQ(g.wantedBook(1), 39);
    EXPECT_EQ(tagOf(s.ui().s1), 39);
    EXPECT_EQ(g.shelfBook[12], 39);

    EXPECT_EQ(QPoint(g.shelfX[1], g.shelfY[1]), QPoint(867, 1750));
    EXPECT_EQ(QPoint(g.shelfX[2], g.shelfY[2]), QPoint(1071, 1750));
    EXPECT_EQ(QPoint(g.shelfX[3], g.shelfY[3]), QPoint(1000, 1747));
    EXPECT_EQ(QPoint(g.shelfX[52], g.shelfY[52]), QPoint(520, 1040));
    EXPECT_EQ(QPoint(g.computerX[1], g.computerY[1]), QPoint(1899, 1799));
    EXPECT_EQ(QPoint(g.computerX[4], g.computerY[4]), QPoint(5, 5));
    EXPECT_EQ(QPoint(g.chipX[1], g.chipY[1]), QPoint(1999, 1917));
    EXPECT_EQ(g.chipX[2], 0);  // the second chip entry is never used
    EXPECT_EQ(QPoint(g.driverX, g.driverY), QPoint(0, 0));

    EXPECT_EQ(g.worldLive->pixelColor(1030, 1880), QColor(255, 255, 0));  // the hero's start stays free
}

TEST(Setup, SecondGameKeepsWhatSetupDoesNotSet) {
    HeadlessSession s;
    startGame(s);
    s.advance(1000);  // play a little: the hero's buffer and the refresh phase exist
    s.key(Qt::Key_Up);
    s.key(Qt::Key_Shift, Qt::ShiftModifier);
    const int cycles = s.state().redrawCycles;
    const uchar* heroBuffer = s.state().heroUnder->constBits();
    leaveGame(s);

    startGame(s);
    expectFreshGame(s);
    EXPECT_EQ(s.state().heroDX, 0);
    EXPECT_EQ(s.state().heroDY, -20);  // walks on at once, as last left
    EXPECT_EQ(s.state().heroFrame, 3);
    EXPECT_EQ(s.state().redrawCycles, cycles);
    ASSERT_TRUE(s.state().heroUnder);
    EXPECT_EQ(s.state().heroUnder->constBits(), heroBuffer);
    EXPECT_EQ(s.ui().ListBox1->lines().size(), 500);  // never cleared
    EXPECT_EQ(s.ui().ListBox3->lines().size(), 24);
    EXPECT_EQ(s.platform.pointer.history(), (std::vector<int>{-1, 0, -1, 0}));
}

// Keys reach the hero in setup's pauses, before the live world exists; Ctrl
// does nothing there, nor before the first game.
TEST(Setup, KeysInSetupsPausesOnlySteer) {
    HeadlessSession s;
    s.key(Qt::Key_Control, Qt::ControlModifier);  // before any game: the hero "stands on" everything at (0, 0)
    EXPECT_EQ(s.state().haveChip, 0);
    EXPECT_EQ(s.state().haveDriver, 0);
    EXPECT_FALSE(s.ui().Image15->hasPicture());
    EXPECT_TRUE(s.soundNames().isEmpty());

    s.postKey(Qt::Key_Left);
    s.postKey(Qt::Key_Control, Qt::ControlModifier);
    startGame(s);
    EXPECT_EQ(s.state().heroDX, -5);
    EXPECT_EQ(s.state().heroDY, 0);
    EXPECT_EQ(s.state().heroFrame, 1);
    EXPECT_TRUE(s.soundNames().isEmpty());
    EXPECT_TRUE(s.game.context().running);
}

// A working folder holding every file the game reads, except those left out.
QString folderWithout(QTemporaryDir& dir, const std::function<bool(const QString&)>& leaveOut) {
    const QDir run(test::generatedRunFolder());
    for (const QString& name : run.entryList(QDir::Files))
        if (!leaveOut(name)) QFile::link(run.filePath(name), dir.filePath(name));
    return dir.path();
}

struct Missing {
    const char* what;
    std::function<bool(const QString&)> leaveOut;
    bool coversShown;
};

class SetupWithMissingFiles : public testing::TestWithParam<Missing> {};

TEST_P(SetupWithMissingFiles, ShowsTheNoticeAndStartsTheGame) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    HeadlessSession s(folderWithout(dir, GetParam().leaveOut));
    startGame(s);

    EXPECT_EQ(s.errorNotice(), QStringLiteral("Fehler beim Image öffnen"));
    EXPECT_TRUE(s.game.context().running);
    EXPECT_EQ(s.platform.pointer.history(), (std::vector<int>{-1, 0}));
    EXPECT_TRUE(s.timers().bewegung.enabled());
    EXPECT_TRUE(s.timers().Timer2.enabled());
    EXPECT_TRUE(s.shown("Panel2"));
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(tagOf(s.control(QStringLiteral("s%1").arg(k))), s.state().wantedBook(k));
        EXPECT_EQ(image(s, QStringLiteral("Image%1").arg(k))->hasPicture(), GetParam().coversShown);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, SetupWithMissingFiles,
    testing::Values(Missing{"covers", [](const QString& n) { return n.startsWith(QStringLiteral("buch")); }, false},
                    Missing{"empty indicator", [](const QString& n) { return n == QStringLiteral("leer.bmp"); }, true}),
    [](const testing::TestParamInfo<Missing>& info) {
        return std::string(info.param.what) == "covers" ? "Covers" : "EmptyIndicator";
    });

// A choice image that cannot be found: each step that needs it reports in turn.
TEST(Setup, MissingChoiceImageReportsEachStep) {
    HeadlessSession s;
    QStringList notices;
    s.platform.boundary.setNotice([&](const NoticeText& message) {
        notices << message;
        s.game.context().showError(message);
    });
    s.ui().s3->setObjectName(QStringLiteral("gone"));
    startGame(s);

    EXPECT_EQ(notices, (QStringList{QStringLiteral("Fehler beim Image suchen"),    // made visible in step 8
                                    QStringLiteral("Fehler beim Image suchen"),    // found for its cover
                                    QStringLiteral("Fehler beim Image öffnen"),    // its cover loaded
                                    QStringLiteral("Unbekannter Fehler")}));       // its tag set
    EXPECT_EQ(s.errorNotice(), QStringLiteral("Unbekannter Fehler"));
    EXPECT_EQ(tagOf(s.ui().s3), 0);
    EXPECT_EQ(tagOf(s.ui().s4), s.state().wantedBook(4));
    EXPECT_TRUE(s.ui().Image3->hasPicture());
    EXPECT_TRUE(s.game.context().running);
}

}  // namespace
}  // namespace folianto
