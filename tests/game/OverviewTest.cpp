// The book overview: opening and closing on the red book, tick by tick,
// its two ends, a won game, and failures along the way.

#include <gtest/gtest.h>

#include "app/ScreenSupport.h"
#include "assets/AssetNames.h"

namespace folianto::test {
namespace {

// Plays the book overview on the session's own clock, 200 ms to a tick, and checks it against
// clicks on the red book, Image13. Opening draws frames 1 to 15 and uses a sixteenth tick to show
// covers and headings. A further click, even in mid-animation, sets the step to 15, and closing
// draws 14 down to 1 before a fifteenth tick ends it. Meanwhile bewegung and Timer3 stand still
// while Timer2 runs; the end starts them again, or leaves for the menu if the game is won. The
// later tests take away covers, frames or picture files and expect a notice, not a halt.
QStringList coverNames() {
    QStringList names;
    for (int i = 1; i <= 12; ++i) names << QStringLiteral("Image%1").arg(i);
    return names;
}

class OverviewTest : public ::testing::Test {
protected:
    // The folder is a parameter so that a derived fixture can run the same session on a folder
    // with files left out.
    explicit OverviewTest(const QString& folder = generatedRunFolder()) : s(folder) {}
    void SetUp() override {
        reachMenu(s);
        startPlay(s);
        ASSERT_TRUE(s.game.context().running);
    }

    bool showsFrame(int frame) {
        return showsPicture(*s.ui().anifilm, holderPicture(s, asset::frameHolderName(frame)), {1, 1});
    }
    bool coversShown() {
        for (const QString& name : coverNames())
            if (!s.shown(name)) return false;
        return true;
    }
    // Not the opposite of coversShown(): that one needs all twelve covers, while this is false
    // only when every cover and both headings are gone. With some covers showing, coversShown() is
    // false and this is true.
    bool anyCoverOrHeadingShown() {
        for (const QString& name : coverNames() + QStringList{"Label2", "Label3"})
            if (s.shown(name)) return true;
        return false;
    }
    bool redBookShows(const QString& file) {
        return s.ui().Image13->picture().convertToFormat(QImage::Format_RGB32) ==
               readPicture(file).convertToFormat(QImage::Format_RGB32);
    }
    // Sixteen ticks: fifteen frames and the end that brings up the covers. A shorter wait would
    // leave the animation running.
    void open() {
        s.click("Image13");
        s.advance(16 * 200);
    }

    HeadlessSession s;
};

TEST_F(OverviewTest, OpensInSixteenTicksDrawingTheFifteenFrames) {
    // bewegung must run beforehand, or finding it stopped after the click would show nothing.
    ASSERT_TRUE(s.timers().bewegung.enabled());
    s.click("Image13");
    EXPECT_TRUE(s.shown("Panel1"));
    EXPECT_EQ(s.state().bookOpen, 1);
    // The click only starts the timer; the step stays 0 until the first tick draws frame 1.
    EXPECT_EQ(s.state().overviewStep, 0);
    EXPECT_TRUE(s.timers().Timer1.enabled());
    EXPECT_TRUE(redBookShows("offen2.bmp"));
    EXPECT_FALSE(s.timers().bewegung.enabled());
    EXPECT_FALSE(s.timers().Timer3.enabled());
    EXPECT_TRUE(s.timers().Timer2.enabled());

    for (int frame = 1; frame <= 15; ++frame) {
        SCOPED_TRACE(frame);
        s.advance(200);
        EXPECT_EQ(s.state().overviewStep, frame);
        EXPECT_TRUE(showsFrame(frame));
        EXPECT_FALSE(anyCoverOrHeadingShown());
    }
    // Emptied just before the last tick, where a won game would play its sound; this game is not
    // won, so the log has to stay empty.
    s.sound.clear();
    s.advance(200);
    EXPECT_FALSE(s.timers().Timer1.enabled());
    // The step is back at 0 although frame 15 stays on the film: the step serves the running
    // animation, not what is shown.
    EXPECT_EQ(s.state().overviewStep, 0);
    EXPECT_TRUE(showsFrame(15));
    EXPECT_TRUE(coversShown());
    EXPECT_TRUE(s.shown("Label2"));
    EXPECT_TRUE(s.shown("Label3"));
    EXPECT_TRUE(s.sound.log().empty());
    EXPECT_FALSE(s.timers().bewegung.enabled());
    EXPECT_FALSE(s.timers().Timer3.enabled());
    EXPECT_TRUE(s.timers().Timer2.enabled());
    EXPECT_TRUE(s.errorNotice().isEmpty());
}

TEST_F(OverviewTest, ClosesFromStepFifteenAndPutsTheShelvesOnTheWindow) {
    open();
    // Shelf 7 stands in view, at (100, 120) of the window; the others far
    // outside it. The view is where it is at the hero's start.
    GameState& g = s.state();
    g.viewLeft = 608;
    g.viewTop = 1451;
    for (int i = 1; i <= 51; ++i) g.shelfX[i] = g.shelfY[i] = -1000;
    // Shelf 7 lands at (708, 1571) in the library, which is (100, 120) once the view's corner is
    // taken off.
    g.shelfX[7] = g.viewLeft + 100;
    g.shelfY[7] = g.viewTop + 120;

    s.click("Image13");
    EXPECT_TRUE(redBookShows("deck0.bmp"));
    EXPECT_EQ(s.state().bookOpen, 0);
    // Closing counts down from 15, and a tick lowers the step before drawing, so the first frame
    // seen is 14.
    EXPECT_EQ(s.state().overviewStep, 15);
    for (int frame = 14; frame >= 1; --frame) {
        SCOPED_TRACE(frame);
        s.advance(200);
        EXPECT_TRUE(showsFrame(frame));
        EXPECT_TRUE(s.shown("Panel1"));
        EXPECT_FALSE(s.timers().bewegung.enabled());
    }
    // Hold the refresh for this one tick so that only the closing end draws
    // on the window's surface.
    s.timers().Timer2.stop();
    QImage& surface = s.game.context().surface.image();
    // Magenta marks every pixel that the closing end leaves alone.
    surface.fill(Qt::magenta);
    // The expected patch is built the same way, sprite over magenta, so pixels the sprite does not
    // cover must still be magenta on the window. It takes the surface's format because images of
    // different formats never compare equal.
    QImage expected(130, 100, surface.format());
    expected.fill(Qt::magenta);
    s.game.context().sprites.ImageList2.draw(expected, 0, 0, 0);

    s.advance(200);  // the fifteenth tick: the closing end
    EXPECT_FALSE(s.shown("Panel1"));
    EXPECT_FALSE(anyCoverOrHeadingShown());
    EXPECT_FALSE(s.timers().Timer1.enabled());
    EXPECT_EQ(s.state().overviewStep, 0);
    EXPECT_TRUE(redBookShows("deck0.bmp"));
    EXPECT_EQ(surface.copy(100, 120, 130, 100), expected);
    // The pixel diagonally outside the shelf's corner is untouched: the shelf is drawn without the
    // ground around it.
    EXPECT_EQ(surface.pixelColor(99, 119), QColor(Qt::magenta));
    EXPECT_TRUE(s.timers().Timer3.enabled());
    EXPECT_TRUE(s.timers().bewegung.enabled());
    EXPECT_TRUE(s.game.context().running);
    EXPECT_TRUE(s.shown("Panel2"));
}

TEST_F(OverviewTest, ClickDuringAnAnimationClosesFromStepFifteen) {
    struct Case {
        const char* what;
        int ticksBeforeSecondClick;  // opening ticks, or 15 + closing ticks
    };
    // In the last case 16 ticks open the book and 5 close it again, drawing 14, 13, 12, 11 and 10.
    // The click then sends it back to step 15.
    const Case cases[] = {{"opening at frame 7", 7}, {"opening before its first tick", 0},
                          {"closing at frame 10", 16 + 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.click("Image13");
        if (c.ticksBeforeSecondClick > 16) {
            s.advance(16 * 200);
            s.click("Image13");
            s.advance((c.ticksBeforeSecondClick - 16) * 200);
        } else {
            s.advance(c.ticksBeforeSecondClick * 200);
        }
        // Whatever the covers show at this moment has to last through frame 1; only the closing
        // end may hide them. A book caught while opening thus closes without its covers ever
        // appearing.
        const bool coversWere = coversShown();
        s.click("Image13");
        EXPECT_EQ(s.state().overviewStep, 15);
        for (int frame = 14; frame >= 1; --frame) {
            s.advance(200);
            ASSERT_TRUE(showsFrame(frame)) << frame;
            EXPECT_EQ(coversShown(), coversWere);
        }
        s.advance(200);
        EXPECT_FALSE(s.shown("Panel1"));
        EXPECT_FALSE(anyCoverOrHeadingShown());
        EXPECT_TRUE(s.timers().bewegung.enabled());
    }
}

TEST_F(OverviewTest, TwoClicksOneSecondApartCloseThreeSecondsAfterTheSecond) {
    s.click("Image13");
    s.advance(1000);
    s.click("Image13");
    const qint64 second = s.clock.nowMs();
    // Fifteen closing ticks of 200 ms make 3000 ms from the second click, however far the opening
    // had come. At 2999 ms the overview must still be up, and the one millisecond after it brings
    // the last tick.
    advanceTo(s, second + 2999);
    EXPECT_TRUE(s.shown("Panel1"));
    EXPECT_FALSE(s.timers().bewegung.enabled());
    s.advance(1);
    EXPECT_FALSE(s.shown("Panel1"));
    EXPECT_TRUE(s.timers().bewegung.enabled());
    EXPECT_TRUE(s.timers().Timer3.enabled());
    EXPECT_FALSE(anyCoverOrHeadingShown());
}

TEST_F(OverviewTest, HeadingsShowWholeAndLeaveTheCoversWhole) {
    // Covers 2 to 4 are moved 290 pixels to the right of their slot positions, which gives the
    // headings a fixed arrangement to keep clear of.
    for (int i : {2, 3, 4}) s.control(QString("Image%1").arg(i))->move(s.state().slotPos[i] + QPoint(290, 0));
    struct Case {
        const char* caption;
        int pixels;
    };
    const Case cases[] = {{"Suchen:", 11}, {"Gewonnen", 24}};  // the won game ends with the last
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        s.ui().Label2->setText(c.caption);
        QFont font = s.ui().Label2->font();
        font.setPixelSize(c.pixels);
        s.ui().Label2->setFont(font);
        open();
        for (QLabel* heading : {s.ui().Label2, s.ui().Label3}) {
            // A text wider than its label would be cut off, so the width is measured in the font
            // the label has now.
            EXPECT_LE(QFontMetrics(heading->font()).horizontalAdvance(heading->text()), heading->width());
            if (c.pixels > 11) continue;  // the big "Gewonnen" may touch the first row
            for (int i = 1; i <= 12; ++i)
                EXPECT_FALSE(heading->geometry().intersects(s.control(QString("Image%1").arg(i))->geometry()))
                    << heading->objectName().toStdString() << " over cover " << i;
        }
        // The book has to be closed again, or open() in the next case would close it instead.
        s.click("Image13");
        s.advance(15 * 200);
    }
}

// Image18 is clicked with Panel9 put up by hand, and must open the overview just as the red book
// does.
TEST_F(OverviewTest, FoundPopupCoverTogglesToo) {
    s.ui().Panel9->show();
    s.click("Image18");
    EXPECT_TRUE(s.shown("Panel1"));
    EXPECT_EQ(s.state().bookOpen, 1);
}

TEST_F(OverviewTest, WonGamePlaysTheWinSoundAndLeavesWhenClosed) {
    s.state().won = true;
    s.click("Image13");
    // Cleared after the click, so the single entry expected below belongs to the sixteen ticks of
    // the opening.
    s.sound.clear();
    s.advance(16 * 200);
    // Fatal on failure, because the next two lines read the first entry.
    ASSERT_EQ(s.sound.log().size(), 1u);
    EXPECT_EQ(s.sound.log()[0].name, "Gewonnen.wav");
    EXPECT_EQ(s.sound.log()[0].mode, PlayMode::Async);
    EXPECT_TRUE(coversShown());

    s.click("Image13");
    s.advance(15 * 200);
    EXPECT_FALSE(s.shown("Panel1"));
    EXPECT_FALSE(anyCoverOrHeadingShown());
    EXPECT_TRUE(s.shown("Panel8"));
    EXPECT_FALSE(s.shown("Panel2"));
    EXPECT_EQ(s.ui().Label7->text(), "Neues Spiel");
    EXPECT_FALSE(s.game.context().running);
    EXPECT_FALSE(s.state().worldLive.has_value());
    // An ordinary closing starts bewegung and Timer3 again; after a won game all four must stay
    // off, since the game is over.
    for (Timer* t : {&s.timers().bewegung, &s.timers().Timer2, &s.timers().Timer3, &s.timers().Timer1})
        EXPECT_FALSE(t->enabled()) << t->name().toStdString();
    // Still the one sound from the opening: closing does not play it again.
    EXPECT_EQ(s.sound.log().size(), 1u);
}

TEST_F(OverviewTest, ClickDuringAWonGamesOpeningClosesAndLeavesWithoutTheWinSound) {
    s.click("Image13");
    s.advance(5 * 200);
    // Won is set five ticks into the opening. The click then turns to closing, so the opening's
    // last tick never comes and the sound is not played, yet the closing end still leaves for the
    // menu.
    s.state().won = true;
    s.sound.clear();
    s.click("Image13");  // the player closes the book before it has opened
    s.advance(15 * 200);
    EXPECT_TRUE(s.shown("Panel8"));
    EXPECT_EQ(s.ui().Label7->text(), "Neues Spiel");
    EXPECT_FALSE(s.soundNames().contains("Gewonnen.wav"));
}

TEST_F(OverviewTest, CoverMissingByNameIsReportedAndTheOthersAreHandled) {
    // Renaming makes the search for Image5 by name fail, while the pointer in ui() still reaches
    // the widget.
    s.ui().Image5->setObjectName("Umschlag5");
    open();
    EXPECT_EQ(s.errorNotice(), "Fehler beim Image suchen");
    for (const QString& name : coverNames())
        if (name != "Image5") EXPECT_TRUE(s.shown(name)) << name.toStdString();
    EXPECT_TRUE(s.shown("Label3"));

    // Panel7 is put away so that the notice read after the closing has to be a new one.
    s.ui().Panel7->hide();
    s.click("Image13");
    s.advance(15 * 200);
    EXPECT_EQ(s.errorNotice(), "Fehler beim Image suchen");
    EXPECT_FALSE(s.shown("Image1"));
    EXPECT_TRUE(s.timers().bewegung.enabled());
}

TEST_F(OverviewTest, FrameHolderGoneIsReportedAndTheAnimationGoesOn) {
    // Deleting the widget also takes it out of its parent's children, so a search by name no
    // longer finds it.
    delete s.control("imageani3");
    s.click("Image13");
    s.advance(3 * 200);
    EXPECT_EQ(s.errorNotice(), "Animation fehlt.");
    // The third tick found nothing to draw, so frame 2 is still on the film. The 13 ticks that
    // follow complete the sixteen of the opening.
    EXPECT_TRUE(showsFrame(2));
    s.advance(13 * 200);
    EXPECT_TRUE(coversShown());
    EXPECT_FALSE(s.timers().Timer1.enabled());
}

class OverviewWithoutBookPictures : public OverviewTest {
protected:
    OverviewWithoutBookPictures() : OverviewTest(folder->path()) {}
    // Static, because the base constructor needs the path before any ordinary member of this class
    // would exist. Every test of this fixture shares the folder, which is removed when the program
    // ends.
    static inline std::unique_ptr<QTemporaryDir> folder = folderWithout({"offen2.bmp", "deck0.bmp"});
};

TEST_F(OverviewWithoutBookPictures, FailedRedBookPicturesAreReportedAndTheBookStillOpensAndCloses) {
    s.click("Image13");
    EXPECT_EQ(s.errorNotice(), "Fehler beim Image öffnen");
    EXPECT_TRUE(s.shown("Panel1"));
    EXPECT_TRUE(s.timers().Timer1.enabled());
    EXPECT_FALSE(s.timers().bewegung.enabled());
    s.advance(16 * 200);
    EXPECT_TRUE(coversShown());

    s.ui().Panel7->hide();
    s.click("Image13");
    EXPECT_EQ(s.errorNotice(), "Fehler beim Image öffnen");
    // The failed picture does not hold up the click: the step is set for closing all the same.
    EXPECT_EQ(s.state().overviewStep, 15);
    // Put away once more, so that the click's notice cannot be taken for the one from the closing
    // end.
    s.ui().Panel7->hide();
    s.advance(15 * 200);
    // The closing end's own load of the closed book fails as well, and the
    // closing still ends.
    EXPECT_EQ(s.errorNotice(), "Fehler beim Image öffnen");
    EXPECT_FALSE(s.shown("Panel1"));
    EXPECT_TRUE(s.timers().bewegung.enabled());
    EXPECT_TRUE(s.timers().Timer3.enabled());
}

}  // namespace
}  // namespace folianto::test
