// The main menu, the difficulty buttons and the help screen.

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QScrollBar>

#include "app/ScreenSupport.h"

namespace folianto::test {
namespace {

// Every test gets a fixture object of its own and with it a new session, which SetUp brings to the
// main menu before the test body runs. Clicks, the sound log, the exit code and the scroll
// position therefore do not carry over from one test to the next.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override { reachMenu(s); }
    HeadlessSession s;
};

TEST_F(MenuTest, SpielenHidesTheMenuAndStartsTheSetupTimer) {
    s.click("Label7");
    EXPECT_FALSE(s.shown("Panel8"));
    EXPECT_EQ(s.state().loading, 1);
    EXPECT_TRUE(s.shown("Label1"));
    // The clock is not advanced here, so the test sees the state between the click and the first
    // tick: the timer is armed with 500 ms and the loading label is up.
    EXPECT_TRUE(s.timers().initializierung.enabled());
    EXPECT_EQ(s.timers().initializierung.interval(), 500);
}

TEST_F(MenuTest, HilfeOpensTheHelpWithItsClick) {
    // Empties the log of what was played on the way to the menu, so that the single entry expected
    // below can come from this click alone.
    s.sound.clear();
    s.click("Label30");
    EXPECT_TRUE(s.shown("Panel10"));
    EXPECT_FALSE(s.shown("Panel8"));
    // The layout parks the panel at (224, 544); opening the help has to move it here as well as
    // show it.
    EXPECT_EQ(s.ui().Panel10->pos(), QPoint(184, 40));
    ASSERT_EQ(s.sound.log().size(), 1u);
    EXPECT_EQ(s.sound.log()[0].name, "klickzuruck.wav");
    EXPECT_EQ(s.sound.log()[0].mode, PlayMode::Async);
}

TEST_F(MenuTest, EndeEndsTheProgramWithCodeZero) {
    s.click("Label8");
    // The exit code is optional, and an empty one does not equal 0, so this fails too if the
    // program was not ended at all.
    EXPECT_EQ(s.exitCode, 0);
}

TEST_F(MenuTest, ClosingTheGameWindowEndsTheProgramLikeEnde) {
    s.game.close();
    EXPECT_EQ(s.exitCode, 0);
}

TEST_F(MenuTest, DifficultyButtonsSetTheRatSpeed) {
    // Matches the tag of RadioButton2, the button checked at start.
    EXPECT_EQ(s.state().ratSpeed, 10);
    struct Case {
        const char* button;
        int speed;
    };
    // Clicking the button already chosen changes nothing.
    const Case cases[] = {{"RadioButton2", 10}, {"RadioButton1", 5}, {"RadioButton1", 5},
                          {"RadioButton3", 15}, {"RadioButton2", 10}};
    for (const Case& c : cases) {
        s.click(c.button);
        EXPECT_EQ(s.state().ratSpeed, c.speed) << c.button;
        EXPECT_TRUE(s.controlAs<QRadioButton>(c.button)->isChecked());
    }
    // A button that stops being selected reports nothing.
    s.state().ratSpeed = 7;
    s.ui().RadioButton2->setChecked(false);
    EXPECT_EQ(s.state().ratSpeed, 7);
}

TEST_F(MenuTest, ScrollingMovesTheHelpContent) {
    s.click("Label30");
    EXPECT_EQ(s.ui().Panel11->pos(), QPoint(8, 40));  // until the first change
    // The list starts with 1 because setting the value already held reports no change. Position 4
    // gives 48 - 28 = 20 and position 104 gives -680; going back to 0 gives 48, not the 40 of the
    // layout.
    for (int position : {1, 4, 6, 50, 104, 0}) {
        s.ui().ScrollBar1->setValue(position);
        EXPECT_EQ(s.ui().Panel11->pos(), QPoint(8, 48 - 7 * position)) << position;
    }
    EXPECT_EQ(s.ui().ScrollBar1->maximum(), 104);
    EXPECT_EQ(s.ui().ScrollBar1->minimum(), 0);
}

TEST_F(MenuTest, ScrolledToTheEndTheBottomBackLinkIsInViewAndTheTopOneCovered) {
    s.click("Label30");
    QWidget* help = s.ui().Panel10;
    // Label32 lies inside Panel11, so its geometry is relative to the content. Mapping to the help
    // panel brings all the rectangles into one coordinate system.
    auto inHelp = [&](QWidget* w) { return QRect(w->mapTo(help, QPoint(0, 0)), w->size()); };
    s.ui().ScrollBar1->setValue(104);
    // Label32 starts at 1088 in the content, so it lies from 408 to 424 in a panel 449 high.
    EXPECT_TRUE(help->rect().contains(inHelp(s.ui().Label32)));
    // From position 6 on the content lies wholly over the top link.
    s.ui().ScrollBar1->setValue(6);
    // The link covers the heights 8 to 24. At position 6 the content begins at 48 - 42 = 6, above
    // it; at position 3 it begins at 27, just below it.
    const QRect top = inHelp(s.ui().Label31);
    EXPECT_TRUE(inHelp(s.ui().Panel11).contains(top));
    s.ui().ScrollBar1->setValue(3);
    EXPECT_FALSE(inHelp(s.ui().Panel11).intersects(top));
}

TEST_F(MenuTest, BackFromHelpRedrawsTheMenuByEitherLink) {
    for (const char* link : {"Label31", "Label32"}) {
        SCOPED_TRACE(link);
        s.click("Label30");
        // Wipes the menu picture, so the checks below can pass only if going back draws it again.
        s.ui().PaintBox3->canvas().fill(Qt::transparent);
        // Drops the sound of opening the help; an empty log at the end of the round then shows
        // that going back is silent.
        s.sound.clear();

        s.click(link);
        EXPECT_FALSE(s.shown("Panel10"));
        EXPECT_TRUE(s.shown("Panel8"));
        PaintBox& box = *s.ui().PaintBox3;
        const QImage frame = holderPicture(s, "imageani15");
        const QImage sign = holderPicture(s, "schi");
        EXPECT_TRUE(showsPicture(box, sign, {140, 2}));
        // The frame shows wherever the sign does not cover it.
        EXPECT_TRUE(showsPicture(box, frame.copy(0, 130, 600, 300), {1, 131}));
        EXPECT_TRUE(showsPicture(box, frame.copy(0, 0, 130, 120), {1, 1}));
        for (const char* entry : {"Label7", "Label8", "Label30"}) EXPECT_TRUE(s.shown(entry)) << entry;
        EXPECT_TRUE(s.sound.log().empty());
    }
}

TEST_F(MenuTest, HelpKeepsItsScrollPositionBetweenOpenings) {
    s.click("Label30");
    s.ui().ScrollBar1->setValue(30);
    s.click("Label31");
    s.click("Label30");
    EXPECT_EQ(s.ui().ScrollBar1->value(), 30);
    // The content must agree with the kept slider value: 48 - 210 = -162.
    EXPECT_EQ(s.ui().Panel11->y(), 48 - 7 * 30);
}

TEST_F(MenuTest, OneLineCaptionsShowWhole) {
    for (const char* name : {"Label7", "Label8", "Label30", "Label31", "Label32", "Label12", "Label21", "Label22",
                             "Label23", "Label26", "Label28"}) {
        auto* label = s.controlAs<QLabel>(name);
        ASSERT_NE(label, nullptr) << name;
        // Measured with the label's own font as this machine supplies it, so a substitute font
        // with wider letters can make this fail.
        const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
        EXPECT_LE(needed, label->contentsRect().width()) << name;
    }
}

TEST_F(MenuTest, ClickableEntriesShowTheHandPointer) {
    for (const char* name : {"Label7", "Label8", "Label30", "RadioButton1", "RadioButton2", "RadioButton3",
                             "Label31", "Label32"})
        EXPECT_EQ(s.control(name)->cursor().shape(), Qt::PointingHandCursor) << name;
}

}  // namespace
}  // namespace folianto::test
