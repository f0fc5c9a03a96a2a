// The door: leaving a running game for the menu, with whatever is shown.

#include <gtest/gtest.h>

#include <QMetaObject>

#include "app/ScreenSupport.h"
#include "assets/AssetNames.h"

namespace folianto::test {
namespace {

// Clicks the door, Image14, in a running game and checks that the screen, state and timers are
// left as the menu and the next game need them. Every test gets its own session, brought through
// the menu into play by SetUp(). Most tests first arrange something for the door to undo: an
// animation halfway, a terminal open, overlays showing. They then click once and look at the
// result without letting time pass. The last test queues a new game into the click itself, to
// check that the door's clearing up does not reach it.
class LeavingTest : public ::testing::Test {
protected:
    void SetUp() override {
        reachMenu(s);
        startPlay(s);
        // A fatal failure here keeps the test body from running, so no test clicks the door
        // without a game to leave.
        ASSERT_TRUE(s.game.context().running);
    }
    // QImage compares unequal when the formats differ, so both pictures are brought to RGB32
    // first; that also leaves alpha out of the comparison.
    bool shows(ImageControl& control, const QString& file) {
        return control.picture().convertToFormat(QImage::Format_RGB32) ==
               readPicture(file).convertToFormat(QImage::Format_RGB32);
    }
    HeadlessSession s;
};

TEST_F(LeavingTest, DoorEndsTheGameAndShowsTheMenuWithNeuesSpiel) {
    // Transparent canvas and yellow surface: the black pixels and menu pictures checked below can
    // then only come from the click.
    s.ui().PaintBox3->canvas().fill(Qt::transparent);
    s.game.context().surface.image().fill(Qt::yellow);
    s.sound.clear();

    s.click("Image14");
    EXPECT_FALSE(s.game.context().running);
    EXPECT_FALSE(s.state().worldLive.has_value());
    for (Timer* t : {&s.timers().Timer1, &s.timers().Timer2, &s.timers().Timer3, &s.timers().bewegung})
        EXPECT_FALSE(t->enabled()) << t->name().toStdString();
    const QImage& surface = s.game.context().surface.image();
    EXPECT_EQ(surface.pixelColor(10, 10), QColor(Qt::black));
    EXPECT_EQ(surface.pixelColor(780, 470), QColor(Qt::black));

    EXPECT_TRUE(s.shown("Panel8"));
    EXPECT_FALSE(s.shown("Panel2"));
    PaintBox& box = *s.ui().PaintBox3;
    EXPECT_TRUE(showsPicture(box, holderPicture(s, "schi"), {140, 2}));
    // The crop starts at row 130 of the picture, and 1 + 130 = 131, so this matches the part of a
    // picture whose top-left corner lies at (1, 1).
    EXPECT_TRUE(showsPicture(box, holderPicture(s, "imageani15").copy(0, 130, 700, 300), {1, 131}));
    for (const char* entry : {"Label7", "Label8", "Label30", "RadioButton1", "RadioButton2", "RadioButton3"})
        EXPECT_TRUE(s.shown(entry)) << entry;
    EXPECT_EQ(s.ui().Label7->text(), "Neues Spiel");
    EXPECT_LE(QFontMetrics(s.ui().Label7->font()).horizontalAdvance("Neues Spiel"),
              s.ui().Label7->contentsRect().width());
    EXPECT_EQ(s.ui().Label7->pos(), QPoint(112, 192));
    EXPECT_TRUE(s.sound.log().empty());
    // The title does not play again.
    s.advance(20000);
    // The log was emptied before the click, so this covers the click and the 20 seconds after it.
    EXPECT_TRUE(s.sound.log().empty());
    EXPECT_FALSE(s.timers().Timer4.enabled());
    EXPECT_FALSE(s.timers().Timer6.enabled());
}

TEST_F(LeavingTest, DoorHidesEveryOverlayAndStopsThePlayTimersWhateverTheirState) {
    const QStringList overlays{"Panel4", "Panel5", "Panel6", "Panel7", "comp", "comp2", "comp3", "comp4"};
    for (const QString& name : overlays) s.control(name)->show();
    // Timer1 runs here without the book having been opened, and bewegung is already stopped: the
    // door has to end with all of them off whichever were running.
    s.timers().Timer1.start();
    s.timers().bewegung.stop();

    s.click("Image14");
    for (const QString& name : overlays + QStringList{"Panel2"})
        EXPECT_FALSE(s.shown(name)) << name.toStdString();
    for (Timer* t : {&s.timers().Timer1, &s.timers().Timer2, &s.timers().Timer3, &s.timers().bewegung})
        EXPECT_FALSE(t->enabled()) << t->name().toStdString();
}

TEST_F(LeavingTest, NeuesSpielActsAsSpielen) {
    s.click("Image14");
    s.click("Label7");
    EXPECT_FALSE(s.shown("Panel8"));
    EXPECT_EQ(s.state().loading, 1);
    EXPECT_TRUE(s.shown("Label1"));
    EXPECT_TRUE(s.timers().initializierung.enabled());
}

TEST_F(LeavingTest, LeavingWithTheBookShownClosesItCompletely) {
    struct Case {
        const char* what;
        // Opening takes 16 ticks, so a number above 16 means a full opening, a second click, and
        // the rest as closing ticks. 16 + 4 stops four ticks into a closing of fifteen.
        int ticks;  // after the opening click
    };
    const Case cases[] = {{"opening", 7}, {"open", 16}, {"closing", 16 + 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.click("Image13");
        if (c.ticks > 16) {
            s.advance(16 * 200);
            s.click("Image13");
            s.advance((c.ticks - 16) * 200);
        } else {
            s.advance(c.ticks * 200);
        }
        // Without the overview still up, the door would have nothing to close and the case would
        // prove nothing.
        ASSERT_TRUE(s.shown("Panel1"));

        s.click("Image14");
        EXPECT_TRUE(s.ui().Panel1->isHidden());
        EXPECT_FALSE(s.timers().Timer1.enabled());
        EXPECT_EQ(s.state().overviewStep, 0);
        EXPECT_EQ(s.state().bookOpen, 0);
        EXPECT_TRUE(shows(*s.ui().Image13, "deck0.bmp"));
        // isHidden() reads the widget's own flag, which stays false when only a parent is hidden.
        // Hiding Panel1 alone would therefore not pass: each cover must be hidden itself, or it
        // would show as soon as the panel opens again.
        for (int i = 1; i <= 12; ++i) EXPECT_TRUE(s.control(QString("Image%1").arg(i))->isHidden()) << i;
        EXPECT_TRUE(s.ui().Label2->isHidden());
        EXPECT_TRUE(s.ui().Label3->isHidden());
        EXPECT_TRUE(s.errorNotice().isEmpty());

        // The next game's first click opens the book from its first frame.
        startPlay(s);
        s.click("Image13");
        EXPECT_EQ(s.state().bookOpen, 1);
        EXPECT_EQ(s.state().overviewStep, 0);
        s.advance(200);
        EXPECT_TRUE(showsPicture(*s.ui().anifilm, holderPicture(s, "imageani1"), {1, 1}));
        // With the tick above this makes 16, the whole opening; the next click and 15 ticks close
        // the book, so the following case starts from a closed one.
        s.advance(15 * 200);
        s.click("Image13");
        s.advance(15 * 200);
        ASSERT_FALSE(s.shown("Panel1"));
    }
}

TEST_F(LeavingTest, LeavingWithATerminalOpenResetsItsInside) {
    // A terminal showing its map: the book choice and the power label hidden.
    for (const char* name : {"comp", "comp2", "comp3", "comp4"}) s.control(name)->show();
    s.ui().suchfilm->show();
    s.ui().Label6->hide();
    s.ui().Panel4->hide();
    loadPicture(*s.ui().such, asset::coverFile(3));
    // The state is set by hand to agree with the widgets above, so the test needs no computer,
    // walk or book search to get here.
    s.state().terminal = {.open = true, .chosenBook = 3, .mapShown = true, .powerLocked = true};

    s.click("Image14");
    EXPECT_TRUE(s.ui().suchfilm->isHidden());
    EXPECT_FALSE(s.ui().Label6->isHidden());
    EXPECT_FALSE(s.state().terminal.open);
    EXPECT_FALSE(s.state().terminal.mapShown);
    EXPECT_FALSE(s.state().terminal.powerLocked);
    // Again the widget's own flag: Label6 and Panel4 are set back to showing although the terminal
    // itself goes away.
    EXPECT_FALSE(s.ui().Panel4->isHidden());
    EXPECT_TRUE(shows(*s.ui().such, asset::kEmptyPicture));
    for (const char* name : {"comp", "comp2", "comp3", "comp4"}) EXPECT_FALSE(s.shown(name)) << name;
    EXPECT_TRUE(s.errorNotice().isEmpty());
}

// The counterpart of the test above: the picture in such is reset only when a terminal is open, so
// the cover loaded here must survive the door.
TEST_F(LeavingTest, LeavingWithNoTerminalOpenLeavesItsInsideAlone) {
    loadPicture(*s.ui().such, asset::coverFile(3));
    s.click("Image14");
    EXPECT_TRUE(shows(*s.ui().such, asset::coverFile(3)));
}

TEST_F(LeavingTest, AGameStartedDuringTheDoorsMessagePumpKeepsItsWorld) {
    GameContext& ctx = s.game.context();
    // Runs at the door's first message pump, as a new game would if one
    // could start there.
    QMetaObject::invokeMethod(
        &s.game,
        [&] {
            ctx.state.worldLive = QImage(2000, 2000, QImage::Format_ARGB32_Premultiplied);
            ctx.running = true;
            // The generation moves on together with the new world, which is how the game started
            // here differs from the one being left.
            ++ctx.gameGeneration;
        },
        Qt::QueuedConnection);
    s.click("Image14");
    // The world can be there only if the queued call ran and the door took nothing away after it.
    EXPECT_TRUE(ctx.state.worldLive.has_value());
    EXPECT_TRUE(ctx.running);
}

}  // namespace
}  // namespace folianto::test
