// The hero: keys set velocity and facing; his tick sets the camera, draws him
// and moves him within the library's edges.
#include <gtest/gtest.h>

#include <memory>

#include "platform/services/Canvas.h"
#include "game/Hero.h"
#include "render/World.h"
#include "support/HeadlessSession.h"

namespace folianto {
namespace {

using test::HeadlessSession;

struct KeyCase {
    const char* name;
    int dx, dy;                  // velocity before the key
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int expectDX, expectDY;
    int expectFrame;             // facing afterwards (it starts at 0)
};

// One window serves every case of a table.
template <class Session, class Case>
class SharedSession : public testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() { session = std::make_unique<Session>(); }
    static void TearDownTestSuite() { session.reset(); }
    static inline std::unique_ptr<Session> session;
};

class HeroKeys : public SharedSession<HeadlessSession, KeyCase> {};

TEST_P(HeroKeys, SetVelocityAndFacing) {
    HeadlessSession& s = *session;  // keys need no game
    const KeyCase c = GetParam();
    s.state().heroDX = c.dx;
    s.state().heroDY = c.dy;
    s.state().heroFrame = 0;
    s.key(c.key, c.mods);
    EXPECT_EQ(s.state().heroDX, c.expectDX);
    EXPECT_EQ(s.state().heroDY, c.expectDY);
    EXPECT_EQ(s.state().heroFrame, c.expectFrame);
}

constexpr auto None = Qt::NoModifier;
constexpr auto Shift = Qt::ShiftModifier;
constexpr auto Alt = Qt::AltModifier;
constexpr auto Ctrl = Qt::ControlModifier;

INSTANTIATE_TEST_SUITE_P(
    Table, HeroKeys,
    testing::Values(
        KeyCase{"LeftWalks", 0, 0, Qt::Key_Left, None, -5, 0, 1},
        KeyCase{"UpWalks", 0, 0, Qt::Key_Up, None, 0, -5, 3},
        KeyCase{"RightWalks", 0, 0, Qt::Key_Right, None, 5, 0, 2},
        KeyCase{"DownWalks", 0, 0, Qt::Key_Down, None, 0, 5, 0},
        KeyCase{"PlainArrowClearsTheOtherAxis", 20, -20, Qt::Key_Down, None, 0, 5, 0},
        KeyCase{"ShiftArrowRuns", 0, 0, Qt::Key_Left, Shift, -20, 0, 1},
        KeyCase{"ShiftArrowKeepsTheOtherAxis", 0, -20, Qt::Key_Right, Shift, 20, -20, 2},
        KeyCase{"AltArrowStrollsAndKeepsTheOtherAxis", 5, 0, Qt::Key_Up, Alt, 5, -10, 3},
        KeyCase{"AltBeatsShift", 0, 0, Qt::Key_Down, Shift | Alt, 0, 10, 0},
        KeyCase{"ShiftAloneTurnsAWalkIntoARun", 0, -5, Qt::Key_Shift, Shift, 0, -20, 0},
        KeyCase{"ShiftAloneQuadruplesBothSlowAxes", 5, -5, Qt::Key_Shift, Shift, 20, -20, 0},
        KeyCase{"ShiftAloneLeavesARunAlone", 5, 10, Qt::Key_Shift, Shift, 5, 10, 0},
        KeyCase{"ShiftAloneOnAStandingHero", 0, 0, Qt::Key_Shift, Shift, 0, 0, 0},
        KeyCase{"AltAloneKeepsWalking", 5, 0, Qt::Key_Alt, Alt, 5, 0, 0},
        KeyCase{"AltGrAloneKeepsWalking", 5, 0, Qt::Key_AltGr, None, 5, 0, 0},
        KeyCase{"CtrlAloneKeepsWalking", 5, 0, Qt::Key_Control, Ctrl, 5, 0, 0},
        KeyCase{"CtrlWithShiftStillRuns", 5, 0, Qt::Key_Control, Ctrl | Shift, 20, 0, 0},
        KeyCase{"SpaceStops", 5, -10, Qt::Key_Space, None, 0, 0, 0},
        KeyCase{"ShiftSpaceKeepsGoingFaster", -5, 0, Qt::Key_Space, Shift, -20, 0, 0},
        KeyCase{"AltSpaceKeepsWalking", -5, 0, Qt::Key_Space, Alt, -5, 0, 0}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(HeroKeys, DiagonalRunWithShiftAndTwoArrows) {
    HeadlessSession s;
    s.key(Qt::Key_Up);
    s.key(Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(std::pair(s.state().heroDX, s.state().heroDY), std::pair(0, -20));
    s.key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(std::pair(s.state().heroDX, s.state().heroDY), std::pair(20, -20));
}

TEST(HeroKeys, DeveloperCombinationTogglesEditAndButton) {
    HeadlessSession s;
    // The two flip separately.
    s.state().monitorButtonShown = true;
    s.ui().Button2->show();
    s.state().heroDX = 5;
    s.key(Qt::Key_U, Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    EXPECT_FALSE(s.ui().Edit1->isHidden());
    EXPECT_TRUE(s.ui().Button2->isHidden());
    EXPECT_EQ(s.state().heroDX, 20);  // the Shift rule still applies
    s.key(Qt::Key_U, Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    EXPECT_TRUE(s.ui().Edit1->isHidden());
    EXPECT_FALSE(s.ui().Button2->isHidden());
    s.key(Qt::Key_U, Qt::ShiftModifier | Qt::ControlModifier);  // without Alt: nothing
    EXPECT_TRUE(s.ui().Edit1->isHidden());
}

// A session with a plain world to walk in, without a full setup.
struct WalkSession : HeadlessSession {
    WalkSession() {
        state().worldLive = makeBitmap(2000, 2000, kFloorColour);
        state().worldClean = makeBitmap(2000, 2000, kFloorColour);
    }
    void tick() { game.game().heroTick(); }
};

struct CameraCase {
    int heroX, heroY;
    int viewLeft, viewTop;
};

class HeroCamera : public SharedSession<WalkSession, CameraCase> {};

TEST_P(HeroCamera, FollowsWhereTheHeroIsDrawn) {
    WalkSession& s = *session;
    const CameraCase c = GetParam();
    s.state().heroX = s.state().heroOldX = c.heroX;
    s.state().heroY = s.state().heroOldY = c.heroY;
    s.state().heroDX = 20;  // the camera is set before the move
    s.state().heroDY = 20;
    s.tick();
    EXPECT_EQ(s.state().viewLeft, c.viewLeft);
    EXPECT_EQ(s.state().viewTop, c.viewTop);
}

INSTANTIATE_TEST_SUITE_P(Clamps, HeroCamera,
                         testing::Values(CameraCase{1000, 1000, 608, 676},   // free: (392, 324) in the window
                                         CameraCase{1000, 1850, 608, 1451},  // the start: top clamped
                                         CameraCase{0, 0, 0, 0},
                                         CameraCase{391, 323, 0, 0},
                                         CameraCase{393, 325, 1, 1},
                                         CameraCase{1607, 1775, 1215, 1451},
                                         CameraCase{1608, 1776, 1215, 1451},  // full window height, not 476
                                         CameraCase{1950, 1850, 1215, 1451}));

struct MoveCase {
    int x, y, dx, dy;
    int expectX, expectY;
};

class HeroMove : public SharedSession<WalkSession, MoveCase> {};

TEST_P(HeroMove, StopsAtTheEdgesKeepingHisVelocity) {
    WalkSession& s = *session;
    const MoveCase c = GetParam();
    s.state().heroX = s.state().heroOldX = c.x;
    s.state().heroY = s.state().heroOldY = c.y;
    s.state().heroDX = c.dx;
    s.state().heroDY = c.dy;
    s.tick();
    EXPECT_EQ(s.state().heroOldX, c.x);
    EXPECT_EQ(s.state().heroOldY, c.y);
    EXPECT_EQ(s.state().heroX, c.expectX);
    EXPECT_EQ(s.state().heroY, c.expectY);
    EXPECT_EQ(s.state().heroDX, c.dx);
    EXPECT_EQ(s.state().heroDY, c.dy);
}

INSTANTIATE_TEST_SUITE_P(Edges, HeroMove,
                         testing::Values(MoveCase{1000, 1000, 5, -10, 1005, 990},
                                         MoveCase{10, 10, -20, -20, 0, 0},
                                         MoveCase{0, 0, -5, -5, 0, 0},
                                         MoveCase{1940, 1840, 20, 20, 1950, 1850},
                                         MoveCase{1950, 1850, 5, 5, 1950, 1850},
                                         MoveCase{1945, 1845, 5, 5, 1950, 1850}));

TEST(HeroTick, DrawsTheHeroFacingHisWayAndTakesHimAwayAgain) {
    WalkSession s;
    GameState& g = s.state();
    g.heroX = g.heroOldX = 500;
    g.heroY = g.heroOldY = 600;
    g.heroDX = 20;
    g.heroFrame = 2;
    s.tick();
    ASSERT_TRUE(g.heroUnder);
    EXPECT_EQ(g.heroUnder->size(), QSize(68, 68));
    // His picture is the frame facing right, drawn over the floor.
    QImage expected = makeBitmap(68, 68, kFloorColour);
    s.game.context().sprites.ImageList4.draw(expected, 3, 0, 0);
    EXPECT_EQ(g.worldLive->copy(500, 600, 68, 68), expected);
    // Next tick he stands 20 further right, and the floor is back where he was.
    s.tick();
    EXPECT_EQ(g.worldLive->copy(500, 600, 20, 68), makeBitmap(20, 68, kFloorColour));
    EXPECT_EQ(g.worldLive->copy(520, 600, 68, 68), expected);
}

TEST(HeroTick, DoesNothingWithoutAWorld) {
    HeadlessSession s;
    s.state().heroX = 100;
    s.state().heroDX = 5;
    s.game.game().heroTick();
    EXPECT_EQ(s.state().heroX, 100);
    EXPECT_FALSE(s.state().heroUnder);
}

}  // namespace
}  // namespace folianto
