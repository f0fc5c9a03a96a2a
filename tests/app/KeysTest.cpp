// Keys reach the game, and only the game: as a player meets them, from a
// click in the menu on to the arrows in play.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>

#include "app/ScreenSupport.h"

namespace folianto::test {
namespace {

class KeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        s.activateGame();
        reachMenu(s);
    }
    std::pair<int, int> velocity() { return {s.state().heroDX, s.state().heroDY}; }
    HeadlessSession s;
};

TEST_F(KeysTest, ArrowsInPlayWalkThePlayerAndLeaveTheChosenDifficultyAlone) {
    s.click("RadioButton3");  // "Schwer"
    ASSERT_EQ(s.state().ratSpeed, 15);
    startPlay(s);
    s.key(Qt::Key_Up);
    s.key(Qt::Key_Up);
    EXPECT_EQ(velocity(), std::pair(0, -5));
    s.key(Qt::Key_Down);
    s.key(Qt::Key_Left);
    EXPECT_EQ(velocity(), std::pair(-5, 0));
    s.click("Image14");

    EXPECT_TRUE(s.ui().RadioButton3->isChecked());
    EXPECT_EQ(s.state().ratSpeed, 15);
    // No control holds the keyboard, hidden or shown.
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == nullptr || focus == &s.game) << focus->objectName().toStdString();
}

// Every key is handled once, whichever control it reaches first and however
// that control passes it on; and a key that reaches the window after one
// that a control took for itself is handled too.
TEST_F(KeysTest, EachKeyIsHandledOnceWhereverItArrives) {
    startPlay(s);
    const auto developerKey = [this] { s.key(Qt::Key_U, Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier); };
    developerKey();
    ASSERT_FALSE(s.ui().Edit1->isHidden());
    s.click("Edit1");
    ASSERT_EQ(QApplication::focusWidget(), s.ui().Edit1);
    developerKey();  // the edit field passes it on; handled twice it would stay shown
    EXPECT_TRUE(s.ui().Edit1->isHidden());

    developerKey();
    s.click("Edit1");
    s.key(Qt::Key_Left);  // the edit field moves its cursor: the key is its own
    EXPECT_EQ(velocity(), std::pair(-5, 0));
    s.click("Image14");  // the door hides the bar and the field with it
    s.key(Qt::Key_Right);
    EXPECT_EQ(velocity(), std::pair(5, 0));
}

TEST_F(KeysTest, AltGrCountsAsAlt) {
    s.state().heroDX = 5;
    s.press(Qt::Key_AltGr);
    EXPECT_EQ(velocity(), std::pair(5, 0));  // it does not stop him
    s.key(Qt::Key_Up);                       // held: the middle pace, the other axis kept
    EXPECT_EQ(velocity(), std::pair(5, -10));
    s.release(Qt::Key_AltGr);
    s.key(Qt::Key_Up);
    EXPECT_EQ(velocity(), std::pair(0, -5));
    // Where the window system reports it as a group switch.
    s.key(Qt::Key_Left, Qt::GroupSwitchModifier);
    EXPECT_EQ(velocity(), std::pair(-10, -5));
}

TEST_F(KeysTest, AltGrLetGoInAnotherWindowIsNotHeldOnReturn) {
    s.press(Qt::Key_AltGr);
    s.activateGame();  // another program's window was active in between
    s.key(Qt::Key_Up);
    EXPECT_EQ(velocity(), std::pair(0, -5));
}

}  // namespace
}  // namespace folianto::test
