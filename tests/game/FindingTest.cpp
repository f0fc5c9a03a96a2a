// Ctrl in a running game: looking into shelves, the announcement of a found
// book, winning, picking up the items, and what Ctrl does outside a game.

#include <gtest/gtest.h>

#include "assets/AssetNames.h"
#include "game/PlaySupport.h"
#include "platform/controls/WindowCaption.h"
#include "platform/controls/ControlLooks.h"

namespace folianto::test {
namespace {

QStringList announcementOf(int remaining) {
    return {"gut2.wav", "gut2.wav", "gef.wav", QStringLiteral("%1.wav").arg(remaining), "leer.wav"};
}

bool samePicture(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// What the game looked like at one of its message pumps.
struct PumpSeen {
    bool popup;
    std::size_t sounds;
    std::array<bool, 3> timers;
};

class FindingTest : public ::testing::Test {
protected:
    explicit FindingTest(const QString& folder = generatedRunFolder()) : s(folder) {}
    void SetUp() override { ASSERT_TRUE(startInAClearedLibrary(s)); }
    // Records the game's state at each of its next `n` message pumps.
    void watchPumps(int n) {
        atNextPumps(n, [this] {
            seen.push_back({s.shown("Panel9"), s.sound.log().size(), playTimers(s)});
        });
    }
    // Marks every wanted slot found except `left`.
    void foundAllBut(int left) {
        for (int k = 1; k <= 12; ++k)
            if (k != left) s.state().wanted[k] = kFound;
    }
    QPoint coverPlace(int slot) { return s.control(QStringLiteral("Image%1").arg(slot))->pos(); }

    HeadlessSession s;
    std::vector<PumpSeen> seen;
};

// A shelf at (960, 950) lies under the hero standing at (1000, 1000).
constexpr int kShelfX = 960, kShelfY = 950;

TEST_F(FindingTest, ShelfWithoutAWantedBookOnlySetsTheCaption) {
    struct Case {
        const char* what;
        std::function<void(GameState&)> fill;
    };
    const Case cases[] = {
        {"a book nobody wants", [](GameState& g) { g.shelfBook[5] = g.bookNumbers[g.stockIndex[50]]; }},
        {"an empty shelf", [](GameState& g) { g.shelfBook[5] = kEmptyShelf; }},
        {"a book found before", [](GameState& g) {
             g.shelfBook[5] = g.wantedBook(4);
             g.wanted[4] = kFound;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState& g = s.state();
        g.wanted = g.wantedCopy;
        // Stock entry 50 is never wanted: wanted entries lie in 1..49.
        c.fill(g);
        g.shelfX[5] = kShelfX;
        g.shelfY[5] = kShelfY;
        setWindowCaption(s.game, "Form1");
        const GameState before = g;
        pressCtrl(s);
        EXPECT_EQ(windowCaption(s.game), "Kontakt");
        EXPECT_TRUE(s.sound.log().empty());
        EXPECT_EQ(g.wanted, before.wanted);
        EXPECT_EQ(g.shelfBook, before.shelfBook);
        EXPECT_EQ(playTimers(s), kAllRun);
    }
    // Out of reach no caption is set.
    setWindowCaption(s.game, "Form1");
    standHeroAt(s, kShelfX + 127, kShelfY);
    pressCtrl(s);
    EXPECT_EQ(windowCaption(s.game), "Form1");
}

TEST_F(FindingTest, FirstFindIsAnnouncedWithPopupAndCountWhilePlayHolds) {
    wantedInShelf(s, 3, 5, kShelfX, kShelfY);
    const int book = s.state().wantedBook(3);
    const QPoint home = coverPlace(3);
    watchPumps(2);
    const qint64 pressedAt = s.clock.nowMs();

    pressCtrl(s);

    ASSERT_EQ(s.soundNames(), announcementOf(11));
    for (const auto& play : s.sound.log()) EXPECT_EQ(play.mode, PlayMode::Sync) << play.name.toStdString();
    EXPECT_GT(s.clock.nowMs(), pressedAt);  // the game waited for the sounds
    // Play held first; the popup showed after the two "gut" and before "gef".
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FALSE(seen[0].popup);
    EXPECT_EQ(seen[0].sounds, 0u);
    EXPECT_EQ(seen[0].timers, kAllHeld);
    EXPECT_TRUE(seen[1].popup);
    EXPECT_EQ(seen[1].sounds, 2u);
    EXPECT_EQ(seen[1].timers, kAllHeld);
    EXPECT_TRUE(samePicture(s.ui().Image18->picture(), readPicture(asset::coverFile(book))));

    const GameState& g = s.state();
    EXPECT_EQ(g.wanted[3], kFound);
    EXPECT_EQ(g.shelfBook[5], kEmptyShelf);
    EXPECT_FALSE(s.shown("Panel9"));
    EXPECT_EQ(playTimers(s), kAllRun);
    EXPECT_EQ(coverPlace(3), home + QPoint(290, 0));
    EXPECT_TRUE(s.ui().s3->isHidden());
    EXPECT_FALSE(s.ui().s4->isHidden());
    EXPECT_TRUE(s.errorNotice().isEmpty());

    // Looking again finds nothing more.
    s.sound.clear();
    pressCtrl(s);
    EXPECT_TRUE(s.sound.log().empty());
}

TEST_F(FindingTest, TwoShelvesInOnePressAreTwoAnnouncementsCountingDown) {
    wantedInShelf(s, 7, 5, kShelfX, kShelfY);
    wantedInShelf(s, 2, 9, 1000, 1000);
    s.state().wanted[10] = kFound;  // one found before: 10 and 9 are left after these
    pressCtrl(s);
    EXPECT_EQ(s.soundNames(), announcementOf(10) + announcementOf(9));
    EXPECT_EQ(s.state().wanted[7], kFound);
    EXPECT_EQ(s.state().wanted[2], kFound);
    EXPECT_TRUE(s.ui().s7->isHidden());
    EXPECT_TRUE(s.ui().s2->isHidden());
}

TEST_F(FindingTest, TwelfthFindWinsAndItsOverviewLeadsToTheNextGame) {
    foundAllBut(12);
    wantedInShelf(s, 12, 5, kShelfX, kShelfY);
    const QPoint home = coverPlace(12);
    s.state().heroDX = 5;
    watchPumps(2);

    s.key(Qt::Key_Control, Qt::ControlModifier | Qt::ShiftModifier);

    EXPECT_EQ(s.soundNames(), QStringList{"0.wav"});
    EXPECT_EQ(s.sound.log()[0].mode, PlayMode::Sync);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FALSE(seen[0].popup);
    EXPECT_TRUE(seen[1].popup);  // shown while "0" is spoken
    EXPECT_EQ(seen[1].sounds, 0u);
    EXPECT_EQ(seen[1].timers, kAllHeld);
    EXPECT_FALSE(s.shown("Panel9"));
    EXPECT_EQ(s.ui().Label2->text(), "Gewonnen");
    EXPECT_EQ(s.ui().Label2->font().pixelSize(), 24);
    EXPECT_EQ(coverPlace(12), home + QPoint(290, 0));
    EXPECT_FALSE(s.ui().s12->isHidden());  // the last one stays offered
    EXPECT_EQ(s.state().heroDX, 5);        // the key press ended here: no Shift rule
    // The overview opens; the view behind it stays live.
    EXPECT_TRUE(s.shown("Panel1"));
    EXPECT_EQ(s.state().bookOpen, 1);
    EXPECT_EQ(playTimers(s), kOnlyViewRuns);

    s.advance(16 * 200);
    EXPECT_EQ(s.soundNames(), (QStringList{"0.wav", "Gewonnen.wav"}));
    EXPECT_EQ(s.sound.log()[1].mode, PlayMode::Async);
    EXPECT_TRUE(s.shown("Label2"));

    s.click("Image13");
    s.advance(15 * 200);
    EXPECT_FALSE(s.game.context().running);
    EXPECT_TRUE(s.shown("Panel8"));
    EXPECT_EQ(s.ui().Label7->text(), "Neues Spiel");

    startPlay(s);
    EXPECT_TRUE(s.game.context().running);
    EXPECT_EQ(s.ui().Label2->text(), "Suchen:");
    EXPECT_EQ(coverPlace(12), home);
    EXPECT_EQ(playTimers(s), kAllRun);
}

// The overview can be shown when the last book is found (Ctrl works while it
// is open); the game is won all the same: the overview ends up open with the
// win sound, and closing it leads to the menu.
struct OverviewWhen {
    const char* what;
    int ticksAfterOpening;  // -1: not opened
    int ticksAfterClosing;  // -1: not closed
};

class WinWhileOverviewShown : public FindingTest, public testing::WithParamInterface<OverviewWhen> {
protected:
    // The left page's heading is as large as its caption needs.
    bool headingWhole() {
        const QLabel& heading = *s.ui().Label2;
        const QFontMetrics metrics(heading.font());
        return heading.text() == "Gewonnen" && heading.width() >= metrics.horizontalAdvance(heading.text()) &&
               heading.height() >= metrics.height();
    }
};

TEST_P(WinWhileOverviewShown, EndsOpenWithTheWinSoundAndLeadsToTheMenu) {
    const OverviewWhen w = GetParam();
    s.click("Image13");
    s.advance(w.ticksAfterOpening * 200);
    if (w.ticksAfterClosing >= 0) {
        s.click("Image13");
        s.advance(w.ticksAfterClosing * 200);
    }
    ASSERT_TRUE(s.shown("Panel1"));
    foundAllBut(12);
    wantedInShelf(s, 12, 5, kShelfX, kShelfY);
    s.sound.clear();

    pressCtrl(s);
    // Whenever the heading is on show, from the find on, "Gewonnen" shows whole.
    for (int tick = 0; tick <= 20; ++tick) {
        if (tick > 0) s.advance(200);
        if (s.shown("Label2")) EXPECT_TRUE(headingWhole()) << "tick " << tick;
    }

    EXPECT_EQ(s.soundNames(), (QStringList{"0.wav", "Gewonnen.wav"}));
    EXPECT_TRUE(s.shown("Panel1"));
    EXPECT_TRUE(s.shown("Label2"));
    EXPECT_TRUE(s.shown("Image1"));
    EXPECT_EQ(s.ui().Label2->text(), "Gewonnen");
    EXPECT_EQ(playTimers(s), kOnlyViewRuns);
    EXPECT_TRUE(samePicture(s.ui().Image13->picture(), readPicture("offen2.bmp")));

    s.click("Image13");
    s.advance(15 * 200);
    EXPECT_TRUE(s.shown("Panel8"));
    EXPECT_FALSE(s.game.context().running);
}

INSTANTIATE_TEST_SUITE_P(States, WinWhileOverviewShown,
                         testing::Values(OverviewWhen{"open", 16, -1}, OverviewWhen{"opening", 7, -1},
                                         OverviewWhen{"closing", 16, 5}, OverviewWhen{"just clicked", 0, -1}),
                         [](const testing::TestParamInfo<OverviewWhen>& info) { return std::to_string(info.index); });

TEST_F(FindingTest, FindUnderTheOverviewKeepsTheFiguresHeld) {
    s.click("Image13");
    s.advance(16 * 200);
    wantedInShelf(s, 6, 5, kShelfX, kShelfY);
    pressCtrl(s);
    EXPECT_EQ(s.soundNames(), announcementOf(11));
    EXPECT_EQ(playTimers(s), kOnlyViewRuns);
    s.click("Image13");
    s.advance(15 * 200);
    EXPECT_EQ(playTimers(s), kAllRun);
}

TEST_F(FindingTest, FindWithATerminalOpenKeepsPlayHeldUntilItCloses) {
    // Computer 1 under the hero: the first press opens its terminal.
    s.state().computerX[1] = kShelfX;
    s.state().computerY[1] = kShelfY;
    s.random().script({0});
    pressCtrl(s);
    ASSERT_TRUE(s.shown("comp4"));
    // A shelf under him too; the computer is used up, so it stays closed.
    wantedInShelf(s, 1, 5, kShelfX, kShelfY);
    s.sound.clear();
    pressCtrl(s);
    EXPECT_EQ(s.soundNames(), announcementOf(11));
    EXPECT_EQ(playTimers(s), kAllHeld);
    EXPECT_TRUE(s.shown("comp4"));
    s.click("Shape3");
    EXPECT_EQ(playTimers(s), kAllRun);
}

TEST_F(FindingTest, AFindThenAComputerInOnePress) {
    wantedInShelf(s, 8, 5, kShelfX, kShelfY);
    s.state().computerX[2] = kShelfX;
    s.state().computerY[2] = kShelfY;
    s.random().script({499});
    pressCtrl(s);
    EXPECT_EQ(s.soundNames(), announcementOf(11) + QStringList{"suche.wav"});
    EXPECT_TRUE(s.shown("comp4"));
    EXPECT_EQ(playTimers(s), kAllHeld);
}

TEST_F(FindingTest, CtrlHeldDuringTheAnnouncementLooksAtNothing) {
    // A computer stands there too; the held key repeats while the sounds play.
    wantedInShelf(s, 8, 5, kShelfX, kShelfY);
    s.state().computerX[1] = kShelfX;
    s.state().computerY[1] = kShelfY;
    s.random().script({999});
    atNextPumps(2, [this] { pressCtrl(s); });
    pressCtrl(s);
    // The computer is tried once, by the press that found the book.
    EXPECT_EQ(s.soundNames(), announcementOf(11) + QStringList{"suchno.wav"});
    EXPECT_EQ(s.random().scriptedLeft(), 0u);
    EXPECT_EQ(playTimers(s), kAllRun);
}

// The door clicked while the announcement or the win lets messages run.
struct DoorCase {
    const char* what;
    bool lastBook;
    int pump;  // the message pump at which the door is clicked
    QStringList soundsBefore;
};

class DoorDuringAnnouncement : public FindingTest, public testing::WithParamInterface<DoorCase> {};

TEST_P(DoorDuringAnnouncement, LeavesAndNothingOfTheLeftGameRunsOn) {
    const DoorCase c = GetParam();
    if (c.lastBook) foundAllBut(5);
    wantedInShelf(s, 5, 5, kShelfX, kShelfY);
    const QPoint home = coverPlace(5);
    int pump = 0;
    atNextPumps(c.pump, [&] {
        if (++pump == c.pump) s.click("Image14");
    });

    pressCtrl(s);

    EXPECT_FALSE(s.game.context().running);
    EXPECT_TRUE(s.shown("Panel8"));
    EXPECT_FALSE(s.shown("Panel9"));
    EXPECT_FALSE(s.shown("Panel1"));
    EXPECT_EQ(s.soundNames(), c.soundsBefore);
    EXPECT_EQ(coverPlace(5), home);
    EXPECT_NE(s.ui().Label2->text(), "Gewonnen");
    EXPECT_EQ(playTimers(s), kAllHeld);
    s.advance(5000);
    EXPECT_EQ(playTimers(s), kAllHeld);
    EXPECT_FALSE(s.timers().Timer1.enabled());
    EXPECT_FALSE(s.state().worldLive.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Pumps, DoorDuringAnnouncement,
    testing::Values(DoorCase{"find, first pump", false, 1, {}},
                    DoorCase{"find, with the popup shown", false, 2, {"gut2.wav", "gut2.wav"}},
                    DoorCase{"win, first pump", true, 1, {}},
                    DoorCase{"win, with the popup shown", true, 2, {}}),
    [](const testing::TestParamInfo<DoorCase>& info) { return std::to_string(info.index); });

// The red book clicked while a find is announced: the click is taken when the
// game lets messages run, the overview opens, and after the announcement
// play stays held behind it as behind any open overview.
class RedBookDuringAnnouncement : public FindingTest, public testing::WithParamInterface<int> {};

TEST_P(RedBookDuringAnnouncement, OpensTheOverview) {
    const int clickAtPump = GetParam();
    wantedInShelf(s, 3, 5, kShelfX, kShelfY);
    int pump = 0;
    atNextPumps(clickAtPump, [&] {
        if (++pump == clickAtPump) s.click("Image13");
    });

    pressCtrl(s);
    s.advance(20 * 200);

    EXPECT_EQ(s.soundNames(), announcementOf(11));
    EXPECT_FALSE(s.shown("Panel9"));
    EXPECT_TRUE(s.shown("Panel1"));
    EXPECT_EQ(s.state().bookOpen, 1);
    EXPECT_FALSE(s.timers().Timer1.enabled());
    EXPECT_EQ(playTimers(s), kOnlyViewRuns);
    EXPECT_FALSE(s.state().announcing);
}

INSTANTIATE_TEST_SUITE_P(Pumps, RedBookDuringAnnouncement, testing::Values(1, 2));

TEST_F(FindingTest, CtrlAfterLeavingChangesNothing) {
    wantedInShelf(s, 3, 5, kShelfX, kShelfY);
    s.click("Image14");
    setWindowCaption(s.game, "Form1");
    const GameState before = s.state();
    s.sound.clear();
    pressCtrl(s);
    EXPECT_TRUE(s.sound.log().empty());
    EXPECT_EQ(windowCaption(s.game), "Form1");
    EXPECT_EQ(s.state().wanted, before.wanted);
    EXPECT_EQ(s.state().shelfBook, before.shelfBook);
}

// A cover that cannot be read must not keep the game from being won.
class FindingWithCoversGone : public FindingTest {
protected:
    FindingWithCoversGone() : FindingTest(folder->path()) {}
    static inline std::unique_ptr<QTemporaryDir> folder = folderWithout({});
};

TEST_F(FindingWithCoversGone, MissingCoverIsReportedAndTheBookIsFoundAnyway) {
    // An earlier find leaves its cover in the popup.
    wantedInShelf(s, 3, 5, kShelfX, kShelfY);
    const int earlier = s.state().wantedBook(3);
    pressCtrl(s);
    ASSERT_TRUE(samePicture(s.ui().Image18->picture(), readPicture(asset::coverFile(earlier))));
    s.sound.clear();

    wantedInShelf(s, 9, 5, kShelfX, kShelfY);
    QFile::remove(QDir(folder->path()).filePath(asset::coverFile(s.state().wantedBook(9))));
    pressCtrl(s);
    EXPECT_EQ(s.errorNotice(), "Fehler beim Image öffnen");
    EXPECT_EQ(s.state().wanted[9], kFound);
    EXPECT_EQ(s.soundNames(), announcementOf(10));
    // A plain book stands in for the cover in the popup, not the last one shown.
    EXPECT_TRUE(samePicture(s.ui().Image18->picture(), QImage(s.ui().Image18->storedPicture())));
    EXPECT_EQ(playTimers(s), kAllRun);
}

// --- the items ---

TEST_F(FindingTest, ItemsUnderTheHeroArePickedUpAndShownOnTheBar) {
    GameState& g = s.state();
    g.driverX = 1010;
    g.driverY = 1010;
    g.chipX[1] = 1040;
    g.chipY[1] = 1030;
    rebuildWorld(s);
    pressCtrl(s);
    EXPECT_TRUE(samePicture(s.ui().Image17->picture(), readPicture("zieher.bmp")));
    EXPECT_TRUE(samePicture(s.ui().Image15->picture(), readPicture("chip1.bmp")));
    EXPECT_EQ(g.haveDriver, 1);
    EXPECT_EQ(g.haveChip, 1);
    EXPECT_EQ(QPoint(g.driverX, g.driverY), QPoint(kPickedUp, kPickedUp));
    EXPECT_EQ(QPoint(g.chipX[1], g.chipY[1]), QPoint(kPickedUp, kPickedUp));
    EXPECT_TRUE(s.sound.log().empty());
}

TEST_F(FindingTest, ItemOnlyTouchingTheHerosEdgeStaysWhereItIs) {
    GameState& g = s.state();
    g.driverX = 1000 + 68;
    g.driverY = 1000;
    g.chipX[1] = 1000;
    g.chipY[1] = 1000 - 34;
    pressCtrl(s);
    EXPECT_EQ(g.haveDriver, 0);
    EXPECT_EQ(g.haveChip, 0);
    EXPECT_EQ(g.driverX, 1068);
}

// A picked-up item is gone from both worlds: what lay under it (floor, a
// shelf) shows whole, also after the hero has walked on over its place.
TEST_F(FindingTest, PickedUpItemIsGoneForGoodAndTheShelfUnderItStaysWhole) {
    GameState& g = s.state();
    g.shelfX[7] = 990;  // an empty shelf under the screwdriver
    g.shelfY[7] = 1000;
    rebuildWorld(s);
    const QRect place(1000, 1020, 34, 34);
    const QImage without = g.worldClean->copy(place);
    g.driverX = place.x();
    g.driverY = place.y();
    rebuildWorld(s);
    s.advance(105);  // the hero is drawn over the screwdriver
    ASSERT_NE(g.worldClean->copy(place), without);

    pressCtrl(s);
    EXPECT_EQ(g.worldClean->copy(place), without);
    g.heroDX = 20;
    s.advance(5 * 105);  // he walks on, off the place
    ASSERT_GT(g.heroOldX, place.right());
    EXPECT_EQ(g.worldLive->copy(place), without);
    EXPECT_EQ(g.worldClean->copy(place), without);
}

TEST_F(FindingTest, ComputerThatOpensEndsThePressBeforeTheChip) {
    GameState& g = s.state();
    g.computerX[1] = kShelfX;
    g.computerY[1] = kShelfY;
    g.chipX[1] = 1010;
    g.chipY[1] = 1010;
    s.random().script({500});  // refuses: the chip is looked at
    pressCtrl(s);
    EXPECT_EQ(g.haveChip, 1);

    g.chipX[1] = 1010;
    g.chipY[1] = 1010;
    g.haveChip = 0;
    s.random().script({0});  // answers: the key press ends there
    pressCtrl(s);
    EXPECT_TRUE(s.shown("comp4"));
    EXPECT_EQ(g.haveChip, 0);
}

class FindingWithoutItemPictures : public FindingTest {
protected:
    FindingWithoutItemPictures() : FindingTest(folder->path()) {}
    static inline std::unique_ptr<QTemporaryDir> folder = folderWithout({"zieher.bmp", "chip1.bmp"});
};

TEST_F(FindingWithoutItemPictures, PickUpGoesOnWithTheNotice) {
    GameState& g = s.state();
    const QImage empty = s.ui().Image17->picture();
    g.driverX = 1010;
    g.driverY = 1010;
    pressCtrl(s);
    EXPECT_EQ(s.errorNotice(), "Fehler beim Image öffnen");
    EXPECT_EQ(g.haveDriver, 1);
    EXPECT_EQ(g.driverX, kPickedUp);
    EXPECT_EQ(s.ui().Image17->picture(), empty);  // the indicator keeps its picture
}

}  // namespace
}  // namespace folianto::test
