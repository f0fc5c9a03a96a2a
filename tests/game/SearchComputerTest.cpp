// The search computers: which one answers a Ctrl press, the terminal, the
// map with the chosen book's shelves in red, and both ways of closing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

#include "assets/AssetNames.h"
#include "game/PlaySupport.h"
#include "platform/controls/ControlLooks.h"
#include "render/SearchMap.h"

namespace folianto::test {
namespace {

// Computer 1 stands at (960, 950), under the hero at (1000, 1000).
constexpr int kComputerX = 960, kComputerY = 950;

class SearchComputerTest : public ::testing::Test {
protected:
    void SetUp() override {
        startGame(s);
        ASSERT_TRUE(s.game.context().running);
        clearLibrary(s);
        standHeroAt(s, 1000, 1000);
        placeComputer(1, kComputerX, kComputerY);
        rebuildWorld(s);
        s.sound.clear();
    }
    void placeComputer(int i, int x, int y) {
        s.state().computerX[i] = x;
        s.state().computerY[i] = y;
    }
    // Ctrl with the computer answering.
    void open() {
        s.random().script({0});
        pressCtrl(s);
        ASSERT_TRUE(terminalShown());
    }
    bool terminalShown() {
        for (const char* name : {"comp", "comp2", "comp3", "comp4"})
            if (!s.shown(name)) return false;
        return true;
    }
    bool terminalHidden() {
        for (const char* name : {"comp", "comp2", "comp3", "comp4"})
            if (s.shown(name)) return false;
        return true;
    }
    // Computer i as drawn into `world`, its screen lit or dark: every solid
    // pixel of its picture is there, except where the hero stands over it.
    bool drawnWithScreen(const QImage& world, int i, bool lit) {
        const GameState& g = s.state();
        const QPoint at(g.computerX[i], g.computerY[i]);
        const QRect hero(g.heroOldX, g.heroOldY, 68, 68);
        const QImage& frame = s.game.context().sprites.ImageList3.frame(lit ? 0 : 1);
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const QRgb p = frame.pixel(x, y);
                if (qAlpha(p) < 255 || hero.contains(at + QPoint(x, y))) continue;
                if (world.pixel(at + QPoint(x, y)) != p) return false;
            }
        return true;
    }
    bool shows(ImageControl& control, const QString& file) {
        return control.picture().convertToFormat(QImage::Format_RGB32) ==
               readPicture(file).convertToFormat(QImage::Format_RGB32);
    }
    ImageControl& bookButton(int slot) { return *s.controlAs<ImageControl>(QStringLiteral("s%1").arg(slot)); }
    // The map of a chosen book on show, with play held.
    void expectMapShown() {
        EXPECT_TRUE(terminalShown());
        EXPECT_TRUE(s.shown("suchfilm"));
        EXPECT_FALSE(s.shown("Panel4"));
        EXPECT_FALSE(s.shown("Label6"));
        EXPECT_EQ(playTimers(s), kAllHeld);
    }
    int doubleClickInterval() { return s.platform.doubleClickIntervalMs(); }

    HeadlessSession s;
};

// Writes down the mouse events that reach the book buttons and the map, as
// the controls receive them.
class MouseLog : public QObject {
public:
    MouseLog() { qApp->installEventFilter(this); }
    ~MouseLog() override { qApp->removeEventFilter(this); }
    QStringList seen;

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        static const QRegularExpression terminalControl(QStringLiteral("^(s\\d+|suchfilm)$"));
        const char* what = event->type() == QEvent::MouseButtonPress      ? "press"
                           : event->type() == QEvent::MouseButtonRelease  ? "release"
                           : event->type() == QEvent::MouseButtonDblClick ? "double-click"
                                                                          : nullptr;
        if (what && target->isWidgetType() && terminalControl.match(target->objectName()).hasMatch())
            seen << target->objectName() + " " + what;
        return false;
    }
};

TEST_F(SearchComputerTest, AnswersOnADrawBelowHalf) {
    struct Case {
        int draw;
        bool answers;
    };
    for (const Case c : {Case{500, false}, Case{999, false}, Case{499, true}}) {
        SCOPED_TRACE(c.draw);
        s.sound.clear();
        s.random().script({c.draw});
        pressCtrl(s);
        EXPECT_EQ(s.random().scriptedLeft(), 0u);
        EXPECT_EQ(s.soundNames(), QStringList{c.answers ? "suche.wav" : "suchno.wav"});
        EXPECT_EQ(s.sound.log()[0].mode, PlayMode::Async);
        EXPECT_EQ(terminalShown(), c.answers);
    }
}

TEST_F(SearchComputerTest, OpeningShowsTheBookChoiceHoldsPlayAndUsesTheComputerUp) {
    const GameState& g = s.state();
    open();
    EXPECT_EQ(g.activeComputer, 1);
    EXPECT_TRUE(s.shown("Panel4"));
    EXPECT_TRUE(s.shown("Label6"));
    EXPECT_FALSE(s.shown("suchfilm"));
    EXPECT_EQ(playTimers(s), kAllHeld);
    EXPECT_EQ(g.computerOn[1], 2);
    // The screen goes dark in both worlds.
    EXPECT_TRUE(drawnWithScreen(*g.worldClean, 1, false));
    EXPECT_TRUE(drawnWithScreen(*g.worldLive, 1, false));
    // Every wanted book not found is offered, with its number as the tag.
    for (int k = 1; k <= 12; ++k) {
        EXPECT_TRUE(s.shown(QStringLiteral("s%1").arg(k))) << k;
        EXPECT_EQ(tagOf(&bookButton(k)), g.wantedBook(k)) << k;
    }

    // Ctrl again on the used-up computer: nothing, not even a sound.
    s.sound.clear();
    s.click("Shape3");
    s.sound.clear();
    s.state().computerOn[1] = 2;
    pressCtrl(s);
    EXPECT_TRUE(s.sound.log().empty());
    EXPECT_EQ(s.random().scriptedLeft(), 0u);
    EXPECT_TRUE(terminalHidden());
}

TEST_F(SearchComputerTest, ComputersAreTriedInOrderUntilOneAnswers) {
    placeComputer(2, kComputerX + 20, kComputerY);
    placeComputer(3, kComputerX, kComputerY + 20);
    placeComputer(4, kComputerX, kComputerY + 40);
    s.random().script({700, 999, 10});
    pressCtrl(s);
    EXPECT_EQ(s.soundNames(), (QStringList{"suchno.wav", "suchno.wav", "suche.wav"}));
    EXPECT_EQ(s.state().activeComputer, 3);
    EXPECT_EQ(s.random().scriptedLeft(), 0u);  // computer 4 was not asked
    EXPECT_EQ(s.state().computerOn[4], 1);
}

TEST_F(SearchComputerTest, ComputerOnlyAtTheHerosSideIsReachedOnlyWithinItsContactArea) {
    standHeroAt(s, kComputerX + 100, kComputerY);  // on the 27-pixel strip right of the picture
    open();
    s.click("Shape3");
    s.sound.clear();
    standHeroAt(s, kComputerX + 127, kComputerY);
    pressCtrl(s);
    EXPECT_TRUE(s.sound.log().empty());
}

TEST_F(SearchComputerTest, WithChipAndScrewdriverAComputerServesAgainAndAgain) {
    GameState& g = s.state();
    g.haveChip = g.haveDriver = 1;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        open();
        EXPECT_EQ(g.computerOn[1], 1);
        EXPECT_TRUE(drawnWithScreen(*g.worldClean, 1, true));
        s.click("s2");
        clickMapLater(s);
        EXPECT_TRUE(terminalHidden());
        EXPECT_EQ(g.computerOn[1], 1);
    }
}

TEST_F(SearchComputerTest, ChoosingABookShowsItsShelvesOutlinedInRed) {
    GameState& g = s.state();
    const int book = g.wantedBook(4);
    wantedInShelf(s, 4, 10, 200, 300);
    wantedInShelf(s, 4, 20, 1400, 1500);
    g.shelfX[30] = 800;  // another book
    g.shelfY[30] = 800;
    g.shelfBook[30] = g.wantedBook(5);
    rebuildWorld(s);
    open();
    s.sound.clear();
    int pumps = 0;
    bool choiceHiddenAtPump = false;
    atNextPumps(1, [&] {
        ++pumps;
        choiceHiddenAtPump = !s.shown("Panel4") && s.shown("suchfilm");
    });

    s.click("s4");

    EXPECT_EQ(pumps, 1);
    EXPECT_TRUE(choiceHiddenAtPump);
    EXPECT_TRUE(shows(*s.ui().such, asset::coverFile(book)));
    EXPECT_EQ(s.state().terminal.chosenBook, book);
    EXPECT_EQ(s.soundNames(), QStringList{"comps.wav"});
    EXPECT_EQ(s.sound.log()[0].mode, PlayMode::Async);
    EXPECT_FALSE(s.shown("Label6"));
    EXPECT_TRUE(s.shown("suchfilm"));
    const QImage marked = s.ui().suchfilm->canvas().copy();

    // The same map without the book in any shelf (a bookworm carries it).
    g.shelfBook[10] = g.shelfBook[20] = kEmptyShelf;
    s.click("such");
    EXPECT_EQ(s.soundNames(), (QStringList{"comps.wav", ""}));
    const QImage plain = s.ui().suchfilm->canvas().copy();

    // The two differ only where shelves 10 and 20 lie on the squashed map,
    // and there the marked map is red.
    const auto onMap = [](int x, int y) { return QPoint(1 + x * 568 / 1999, 1 + y * 272 / 1999); };
    const QRect shelf10(onMap(200, 300) - QPoint(1, 1), onMap(330, 400) + QPoint(1, 1));
    const QRect shelf20(onMap(1400, 1500) - QPoint(1, 1), onMap(1530, 1600) + QPoint(1, 1));
    const auto red = [](QColor c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; };
    int redder10 = 0, redder20 = 0;
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x) {
            const QColor m = marked.pixelColor(x, y), p = plain.pixelColor(x, y);
            if (m == p) continue;
            ASSERT_TRUE(shelf10.contains(x, y) || shelf20.contains(x, y)) << x << "," << y;
            const int gained = int(red(m)) - int(red(p));
            (shelf10.contains(x, y) ? redder10 : redder20) += gained;
        }
    EXPECT_GT(redder10, 40);
    EXPECT_GT(redder20, 40);
    // The map is the library squashed: the floor is yellow.
    EXPECT_EQ(plain.pixelColor(300, 150), QColor(255, 255, 0));
}

TEST_F(SearchComputerTest, ClickOnTheBookPictureBeforeAChoiceDoesNothing) {
    s.state().terminal.chosenBook = s.state().wantedBook(1);  // an earlier choice
    open();
    s.sound.clear();
    s.click("such");
    EXPECT_TRUE(s.sound.log().empty());
    EXPECT_TRUE(s.shown("Label6"));
    EXPECT_TRUE(s.shown("Panel4"));
    // The power button still works.
    s.click("Shape3");
    EXPECT_TRUE(terminalHidden());
}

TEST_F(SearchComputerTest, PowerButtonClosesAndGivesTheUseBackWithTheScreenLitInBothWorlds) {
    GameState& g = s.state();
    for (const char* button : {"Shape3", "Label6"}) {
        SCOPED_TRACE(button);
        open();
        ASSERT_EQ(g.computerOn[1], 2);
        if (std::string(button) == "Label6")
            QTest::mouseRelease(s.ui().Label6, Qt::LeftButton);  // released on the label
        else
            s.click(button);
        EXPECT_TRUE(terminalHidden());
        EXPECT_FALSE(s.ui().Panel4->isHidden());
        EXPECT_TRUE(s.ui().suchfilm->isHidden());
        EXPECT_EQ(g.computerOn[1], 1);
        EXPECT_EQ(playTimers(s), kAllRun);
        EXPECT_TRUE(drawnWithScreen(*g.worldLive, 1, true));
        EXPECT_TRUE(drawnWithScreen(*g.worldClean, 1, true));
        EXPECT_TRUE(shows(*s.ui().such, asset::kEmptyPicture));
    }
    // The hero walks off the computer; he does not uncover a dark screen.
    g.heroDX = 20;
    s.advance(20 * 105);
    EXPECT_TRUE(drawnWithScreen(*g.worldLive, 1, true));
}

TEST_F(SearchComputerTest, PowerButtonIsDeadOnceABookIsChosen) {
    open();
    s.click("s1");
    s.click("Shape3");
    EXPECT_TRUE(terminalShown());
    EXPECT_EQ(s.state().computerOn[1], 2);
    EXPECT_EQ(playTimers(s), kAllHeld);
}

// A double click on a book, as a child gives it: the first click chooses the
// book and brings up the map where the books were; the second press lands
// on the map and must not close it.
TEST_F(SearchComputerTest, DoubleClickOnABookLeavesItsMapOnShow) {
    open();
    s.sound.clear();
    MouseLog log;
    s.doubleClick("s3");
    // Qt hands the second press to the map as a double-click event.
    EXPECT_EQ(log.seen, (QStringList{"s3 press", "s3 release", "suchfilm double-click", "suchfilm release"}));
    expectMapShown();
    EXPECT_EQ(s.state().terminal.chosenBook, s.state().wantedBook(3));
    EXPECT_EQ(s.soundNames(), QStringList{"comps.wav"});
    // A later click of its own closes the terminal.
    s.advance(doubleClickInterval());
    s.click("suchfilm");
    EXPECT_TRUE(terminalHidden());
    EXPECT_EQ(playTimers(s), kAllRun);
}

// Each of the two rules on its own: the second half of a double click never
// closes, however late it is handled; any press within the double-click
// interval after the choice does not close either.
TEST_F(SearchComputerTest, PressThatBelongsToTheChoiceDoesNotCloseTheMap) {
    struct Case {
        const char* what;
        std::function<void()> chooseAndPress;
    };
    const int interval = doubleClickInterval();
    const Case cases[] = {
        {"a double click handled after the interval",
         [&] { s.doubleClick("s3", [&] { s.advance(interval); }); }},
        {"a click on the map just inside the interval",
         [&] {
             s.click("s3");
             s.advance(interval - 1);
             s.click("suchfilm");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.state().computerOn[1] = 1;
        open();
        c.chooseAndPress();
        expectMapShown();
        s.advance(interval);
        s.click("suchfilm");
        EXPECT_TRUE(terminalHidden());
    }
}

// "Aus" or the map clicked while the map is being built (the game lets
// messages run then): the terminal closes and stays closed, no map is
// built, and the next terminal has a working power button.
TEST_F(SearchComputerTest, ClosingWhileTheMapIsBuiltLeavesTheNextTerminalWhole) {
    struct Case {
        const char* what;
        std::function<void()> clickMeanwhile;
        int computerStateAfter;
    };
    const Case cases[] = {
        {"Aus", [&] { s.click("Shape3"); }, 1},
        // Loading the chosen cover took longer than a double click.
        {"the map",
         [&] {
             s.clock.pass(doubleClickInterval());
             s.click("suchfilm");
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.state().computerOn[1] = 1;
        open();
        s.sound.clear();
        atNextPumps(1, c.clickMeanwhile);
        s.click("s3");
        EXPECT_TRUE(terminalHidden());
        EXPECT_FALSE(s.soundNames().contains("comps.wav"));
        EXPECT_FALSE(s.ui().Label6->isHidden());
        EXPECT_EQ(s.state().computerOn[1], c.computerStateAfter);
        EXPECT_EQ(playTimers(s), kAllRun);

        s.state().computerOn[1] = 1;
        open();
        EXPECT_TRUE(s.shown("Label6"));
        s.click("Shape3");
        EXPECT_TRUE(terminalHidden());
    }
}

TEST_F(SearchComputerTest, ClickOnTheMapClosesKeepsTheUseAndRenewsTheMinimap) {
    open();
    s.click("s1");
    QImage& minimap = s.ui().PaintBox1->canvas();
    minimap.fill(Qt::magenta);
    clickMapLater(s);
    EXPECT_TRUE(terminalHidden());
    EXPECT_FALSE(s.ui().Label6->isHidden());
    EXPECT_TRUE(s.ui().suchfilm->isHidden());
    EXPECT_FALSE(s.ui().Panel4->isHidden());
    EXPECT_TRUE(shows(*s.ui().such, asset::kEmptyPicture));
    EXPECT_EQ(s.state().computerOn[1], 2);
    EXPECT_EQ(playTimers(s), kAllRun);
    EXPECT_NE(s.ui().PaintBox1->canvas().pixelColor(30, 30), QColor(Qt::magenta));
}

TEST_F(SearchComputerTest, ClosingWithTheOverviewOpenKeepsTheFiguresHeld) {
    s.click("Image13");
    s.advance(16 * 200);
    open();
    s.click("Shape3");
    EXPECT_EQ(playTimers(s), kOnlyViewRuns);
}

TEST_F(SearchComputerTest, MissingPanelsAreReportedAndTheOthersStillShowAndHide) {
    s.ui().comp3->setObjectName("Hals");
    s.random().script({0});
    pressCtrl(s);
    EXPECT_EQ(s.errorNotice(), "Fehler beim Panel suchen");
    EXPECT_TRUE(s.shown("comp2"));
    EXPECT_TRUE(s.shown("comp4"));
    s.ui().Panel7->hide();
    s.click("Shape3");
    EXPECT_EQ(s.errorNotice(), "Fehler beim Panel finden");
    EXPECT_FALSE(s.shown("comp2"));
    EXPECT_FALSE(s.shown("comp4"));
    EXPECT_EQ(playTimers(s), kAllRun);
}

TEST_F(SearchComputerTest, DoorDuringTheChoiceLeavesWithoutAMap) {
    open();
    atNextPumps(1, [this] { s.click("Image14"); });
    s.click("s3");
    EXPECT_FALSE(s.game.context().running);
    EXPECT_TRUE(s.shown("Panel8"));
    EXPECT_FALSE(s.ui().Label6->isHidden());  // the terminal is as fresh as after a closing
    EXPECT_EQ(playTimers(s), kAllHeld);
    EXPECT_FALSE(s.soundNames().contains("comps.wav"));
}

}  // namespace
}  // namespace folianto::test
