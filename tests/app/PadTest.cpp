// The game played with a game pad: a virtual pad inside SDL, read by the game
// through SDL's events on the virtual clock, exactly as a real pad is read.
// Steering, running and the middle pace; Ctrl's actions; the red book and the
// map; the menu, the help and a search computer's terminal with the
// highlight over its books; a pad plugged in and pulled out mid-game.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "game/PlaySupport.h"
#include "platform/controls/ControlLooks.h"
#include "platform/services/SdlPadLibrary.h"
#include "platform/services/SdlSound.h"
#include "platform/standins/VirtualPad.h"

namespace folianto::test {
namespace {

using P = PadInput;

// A computer at (960, 950) and a shelf beside it, both under the hero
// standing at (1000, 1000).
constexpr int kComputerX = 960, kComputerY = 950;

class PadTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!sdlPadLibrary()) GTEST_SKIP() << "SDL cannot be loaded on this machine";
        s.usePad();
        ASSERT_TRUE(s.usePad().running());
        s.platform.boundary.setWatcher([this](const char* name) { handled.push_back(name); });
    }
    void TearDown() override { s.platform.boundary.setWatcher({}); }

    // Plugs a virtual pad in and lets the game find it.
    void plug() {
        pad = std::make_unique<VirtualPad>();
        ASSERT_TRUE(pad->plugged()) << pad->whyNot();
        s.advance(GamePad::kIdleIntervalMs);
        ASSERT_TRUE(s.usePad().attached());
    }
    void pull() {
        pad.reset();
        s.advance(GamePad::kReadIntervalMs);
    }
    // One reading of the pad by the game.
    void read() { s.advance(GamePad::kReadIntervalMs); }
    void press(P input) {
        pad->press(input);
        read();
    }
    void release(P input) {
        pad->release(input);
        read();
    }
    void tap(P input) {
        press(input);
        release(input);
    }
    void stick(int x, int y) {
        pad->stick(x, y);
        read();
    }
    // From the menu into a game with the library cleared, the hero on the
    // computer and the shelf.
    void intoGame() {
        reachMenu(s);
        startPlay(s);
        ASSERT_TRUE(s.game.context().running);
        clearLibrary(s);
        standHeroAt(s, 1000, 1000);
        s.state().computerX[1] = kComputerX;
        s.state().computerY[1] = kComputerY;
        rebuildWorld(s);
        s.sound.clear();
    }
    std::pair<int, int> velocity() { return {s.state().heroDX, s.state().heroDY}; }
    int count(const char* handler) { return int(std::count(handled.begin(), handled.end(), handler)); }
    bool terminalShown() { return s.shown("comp") && s.shown("comp4"); }
    int highlighted() { return s.padControl()->highlighted(); }
    // A left click where the window system puts it: on whatever lies on top
    // at the middle of the named control.
    void clickOnScreen(const QString& name) {
        QWidget* w = s.control(name);
        QWindow* window = s.window();
        const QPointF global = w->mapToGlobal(QPointF(w->rect().center()));
        const QPointF at = window->mapFromGlobal(global);
        int& time = QTest::lastMouseTimestamp;
        time += QTest::mouseDoubleClickInterval;
        qt_handleMouseEvent(window, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                            Qt::NoModifier, ++time);
        qt_handleMouseEvent(window, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                            Qt::NoModifier, ++time);
        QCoreApplication::processEvents();
    }

    HeadlessSession s;
    std::unique_ptr<VirtualPad> pad;
    std::vector<std::string> handled;
};

TEST_F(PadTest, DirectionsSteerAsTheArrowsWithShouldersAndTriggersAsShiftAndAlt) {
    intoGame();
    plug();
    struct Case {
        const char* what;
        std::vector<P> held;
        std::function<void()> steer;
        std::pair<int, int> velocity;
        int facing;
    };
    const Case cases[] = {
        {"D-pad left walks", {}, [this] { tap(P::Left); }, {-5, 0}, 1},
        {"D-pad down walks", {}, [this] { tap(P::Down); }, {0, 5}, 0},
        {"right shoulder runs", {P::RightShoulder}, [this] { tap(P::Up); }, {0, -20}, 3},
        {"right trigger runs", {P::RightTrigger}, [this] { tap(P::Right); }, {20, 0}, 2},
        {"left shoulder: the middle pace", {P::LeftShoulder}, [this] { tap(P::Down); }, {0, 10}, 0},
        {"left trigger: the middle pace", {P::LeftTrigger}, [this] { tap(P::Left); }, {-10, 0}, 1},
        {"the middle pace wins over running", {P::LeftTrigger, P::RightShoulder}, [this] { tap(P::Up); }, {0, -10}, 3},
        {"stick pushed left", {}, [this] { stick(-30000, 3000); }, {-5, 0}, 1},
        {"stick nearer up than right", {}, [this] { stick(15000, -20000); }, {0, -5}, 3},
        {"stick pushed down, running", {P::RightShoulder}, [this] { stick(-2000, 32767); }, {0, 20}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.key(Qt::Key_Space);  // stands still
        stick(0, 0);
        for (P input : c.held) press(input);
        c.steer();
        EXPECT_EQ(velocity(), c.velocity);
        EXPECT_EQ(s.state().heroFrame, c.facing);
        for (P input : c.held) release(input);
        stick(0, 0);
        EXPECT_EQ(velocity(), c.velocity);  // let go, he keeps going, as after a key
    }

    // And he walks: a hero tick later he stands elsewhere.
    s.key(Qt::Key_Space);
    tap(P::Left);
    const int x = s.state().heroX;
    s.advance(105);
    EXPECT_EQ(s.state().heroX, x - 5);
}

TEST_F(PadTest, EachNewDirectionOfTheStickIsOneKeyPress) {
    intoGame();
    plug();
    handled.clear();
    struct Step {
        int x, y;
        int presses;  // key presses so far
    };
    const Step steps[] = {
        {8000, 0, 0},         // inside the dead zone
        {20000, 0, 1},        // pushed right
        {32767, 0, 1},        // further: still right
        {10000, 0, 1},        // eased back, not let go
        {13000, 0, 1},        // and on again: still the same push
        {20000, 18000, 1},    // towards the diagonal: still right
        {18000, 20000, 1},    // a wobble across the diagonal does not turn it
        {10000, 30000, 2},    // clearly down now
        {0, 0, 2},            // let go
        {0, 30000, 3},        // down again: a new push
        {0, -30000, 4},       // straight over to up
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "stick at " << step.x << ", " << step.y);
        stick(step.x, step.y);
        read();
        read();
        EXPECT_EQ(count("FormKeyDown"), step.presses);
    }
    EXPECT_EQ(velocity(), std::pair(0, -5));

    // The D-pad held down is one press too.
    stick(0, 0);
    press(P::Right);
    for (int i = 0; i < 10; ++i) read();
    release(P::Right);
    EXPECT_EQ(count("FormKeyDown"), 5);
}

TEST_F(PadTest, SouthIsCtrlForShelvesAndComputers) {
    intoGame();
    plug();
    GameState& g = s.state();
    wantedInShelf(s, 4, 5, kComputerX, kComputerY);
    g.computerX[1] = g.computerY[1] = kAway;
    rebuildWorld(s);
    tap(P::South);
    EXPECT_EQ(g.wanted[4], kFound);
    EXPECT_TRUE(s.soundNames().contains("gef.wav"));

    // And a computer answers.
    g.computerX[1] = kComputerX;
    g.computerY[1] = kComputerY;
    rebuildWorld(s);
    s.random().script({0});
    tap(P::South);
    EXPECT_TRUE(terminalShown());
    EXPECT_EQ(playTimers(s), kAllHeld);
}

TEST_F(PadTest, NorthTogglesTheRedBookAndWestTheMapAndEachPausesWhatItPauses) {
    intoGame();
    plug();
    tap(P::North);
    EXPECT_TRUE(s.shown("Panel1"));
    EXPECT_EQ(playTimers(s), kOnlyViewRuns);
    tap(P::Right);  // steers, and the hero stands still until the book is shut
    EXPECT_EQ(velocity(), std::pair(5, 0));
    const int x = s.state().heroX;
    s.advance(4000);
    EXPECT_EQ(s.state().heroX, x);
    tap(P::North);
    s.advance(3000);
    EXPECT_FALSE(s.shown("Panel1"));
    EXPECT_EQ(playTimers(s), kAllRun);
    s.advance(105);
    EXPECT_EQ(s.state().heroX, x + 5);

    tap(P::West);
    EXPECT_TRUE(s.shown("Panel5"));
    EXPECT_EQ(playTimers(s), kAllHeld);
    tap(P::West);
    EXPECT_FALSE(s.shown("Panel5"));
    EXPECT_EQ(playTimers(s), kAllRun);
    EXPECT_EQ(count("Image13Click"), 2);
    EXPECT_EQ(count("PaintBox1Click"), 2);
}

TEST_F(PadTest, MenuAndHelp) {
    reachMenu(s);
    plug();
    // The east button does nothing in the menu, the south one nothing in the help.
    tap(P::East);
    EXPECT_TRUE(s.shown("Label7"));
    s.click("Label30");
    ASSERT_TRUE(s.shown("Panel10"));
    tap(P::South);
    EXPECT_TRUE(s.shown("Panel10"));
    EXPECT_EQ(s.state().loading, 0);
    tap(P::East);  // "zurück"
    EXPECT_FALSE(s.shown("Panel10"));
    EXPECT_TRUE(s.shown("Label7"));

    tap(P::South);  // "Spielen"
    EXPECT_EQ(s.state().loading, 1);
    s.advance(500);
    EXPECT_TRUE(s.game.context().running);
    s.click("Image14");  // the door, with the mouse
    ASSERT_EQ(s.ui().Label7->text(), "Neues Spiel");
    tap(P::South);
    s.advance(500);
    EXPECT_TRUE(s.game.context().running);
    EXPECT_EQ(count("Label7Click"), 2);
    EXPECT_EQ(count("Label31Click"), 1);
}

// A parent turns reading aloud on with the pad alone; from then on each
// place the pad's highlight comes to is read: a menu entry, a book at a
// search computer, a cover in the overview.
TEST_F(PadTest, TheSettingsPageByPadAndThenEveryHighlightReadsAloud) {
    reachMenu(s);
    plug();
    for (int i = 0; i < 6; ++i) tap(P::Down);  // to the gear
    EXPECT_TRUE(s.sound.spoken().isEmpty()) << "reading aloud is off: " << s.sound.spoken().join("/").toStdString();
    tap(P::South);
    ASSERT_TRUE(s.shown("Panel12"));
    tap(P::Down);
    tap(P::Right);
    EXPECT_TRUE(s.ui().CheckBox1->isChecked());
    QWidget* frame = s.control("settingsHighlight");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisibleTo(&s.game) && frame->geometry().contains(s.ui().CheckBox1->geometry()));
    tap(P::Down);
    tap(P::Left);
    EXPECT_EQ(s.sound.volume(SoundGroup::Speech), 90);
    tap(P::East);
    ASSERT_FALSE(s.shown("Panel12"));
    ASSERT_TRUE(s.shown("Label7"));

    s.sound.clear();
    tap(P::Up);
    EXPECT_EQ(s.sound.spoken(), QStringList{s.ui().RadioButton3->text()});
    for (int i = 0; i < 5; ++i) tap(P::Up);
    tap(P::South);  // "Spielen"
    s.advance(500);
    ASSERT_TRUE(s.game.context().running);
    clearLibrary(s);
    standHeroAt(s, 1000, 1000);
    s.state().computerX[1] = kComputerX;
    s.state().computerY[1] = kComputerY;
    rebuildWorld(s);

    s.random().script({0});
    tap(P::South);
    ASSERT_TRUE(terminalShown());
    s.sound.clear();
    tap(P::Right);
    EXPECT_EQ(s.sound.spoken(), QStringList{titleInTable("de", s.state().drawnBook(2))});
    tap(P::East);

    tap(P::North);  // the overview
    s.advance(16 * 200);
    ASSERT_TRUE(s.state().headingsShown);
    s.sound.clear();
    tap(P::Right);
    EXPECT_EQ(s.sound.spoken(), QStringList{titleInTable("de", s.state().drawnBook(1))});
}

TEST_F(PadTest, NothingOnThePadLeavesAGameOrEndsTheProgram) {
    reachMenu(s);
    plug();
    for (int i = 0; i < kPadInputCount; ++i) tap(P(i));  // South starts a game from the menu
    s.advance(500);
    ASSERT_TRUE(s.game.context().running);
    const int generation = s.game.context().gameGeneration;
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < kPadInputCount; ++i) {
            tap(P(i));
            s.advance(300);
        }
    s.advance(4000);
    EXPECT_TRUE(s.game.context().running);
    EXPECT_EQ(s.game.context().gameGeneration, generation);
    EXPECT_FALSE(s.exitCode.has_value());
    EXPECT_EQ(count("Image14Click"), 0);
    EXPECT_EQ(count("Label8Click"), 0);
}

TEST_F(PadTest, DeveloperKeysStayOnTheKeyboard) {
    intoGame();
    plug();
    press(P::RightShoulder);
    press(P::LeftTrigger);
    tap(P::South);  // Shift, Alt and Ctrl all held on the pad
    s.key(Qt::Key_U);
    EXPECT_TRUE(s.ui().Edit1->isHidden());
    s.key(Qt::Key_U, Qt::ControlModifier);  // the pad's held buttons add nothing to a key
    EXPECT_TRUE(s.ui().Edit1->isHidden());
    s.key(Qt::Key_U, Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    EXPECT_FALSE(s.ui().Edit1->isHidden());
}

class PadTerminalTest : public PadTest {
protected:
    void SetUp() override {
        PadTest::SetUp();
        if (IsSkipped()) return;
        intoGame();
        plug();
    }
    void open() {
        s.random().script({0});
        tap(P::South);
        ASSERT_TRUE(terminalShown());
    }
    QWidget* book(int slot) { return s.control(QStringLiteral("s%1").arg(slot)); }
    // The frame stands around the book, seen by the player.
    bool framed(int slot) {
        QWidget* frame = s.control("padHighlight");
        return frame && frame->isVisibleTo(&s.game) && frame->geometry().contains(book(slot)->geometry(), true);
    }
};

TEST_F(PadTerminalTest, TheHighlightWalksOverTheOfferedBooksAndSouthChoosesOne) {
    // Books 1 and 8 are found: their buttons are not offered.
    for (int slot : {1, 8}) {
        s.state().bookOffered[slot] = false;
        book(slot)->hide();
    }
    open();
    EXPECT_EQ(highlighted(), 2);
    EXPECT_TRUE(framed(2));
    struct Move {
        P direction;
        int to;
    };
    const Move moves[] = {
        {P::Left, 2},    // nothing offered further left
        {P::Right, 3},
        {P::Up, 3},      // already in the top row
        {P::Down, 9},    // straight down
        {P::Left, 7},    // past the found book 8
        {P::Up, 2},      // 1 is found: the nearest in the top row
        {P::Right, 3}, {P::Right, 4}, {P::Right, 5}, {P::Right, 6},
        {P::Right, 7},   // on along the rows
        {P::Down, 7},    // already in the bottom row
        {P::Right, 9}, {P::Right, 10}, {P::Right, 11}, {P::Right, 12},
        {P::Right, 12},  // the last one
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(testing::Message() << "to " << m.to);
        tap(m.direction);
        EXPECT_EQ(highlighted(), m.to);
        EXPECT_TRUE(framed(m.to));
    }
    // The D-pad at the terminal moves only the highlight; the keys still steer.
    EXPECT_EQ(velocity(), std::pair(0, 0));
    EXPECT_EQ(count("FormKeyDown"), 1);  // the South that opened it

    tap(P::Left);
    tap(P::South);  // chooses book 11
    EXPECT_TRUE(s.shown("suchfilm"));
    EXPECT_FALSE(s.shown("Panel4"));
    EXPECT_EQ(s.state().terminal.chosenBook, tagOf(book(11)));
    EXPECT_EQ(highlighted(), 0);
    EXPECT_FALSE(s.shown("padHighlight"));
    EXPECT_EQ(playTimers(s), kAllHeld);

    tap(P::East);  // "Aus" does nothing once a book is chosen
    EXPECT_TRUE(terminalShown());
    tap(P::South);  // a double press: still the choosing
    EXPECT_TRUE(terminalShown());
    s.advance(s.platform.doubleClickIntervalMs());
    tap(P::South);  // the second press closes the map
    EXPECT_FALSE(terminalShown());
    EXPECT_EQ(playTimers(s), kAllRun);
    EXPECT_EQ(s.state().computerOn[1], 2);  // used up
}

TEST_F(PadTerminalTest, EastIsAusAndGivesTheUseBack) {
    open();
    ASSERT_EQ(s.state().computerOn[1], 2);
    tap(P::Right);
    tap(P::East);
    EXPECT_FALSE(terminalShown());
    EXPECT_EQ(s.state().computerOn[1], 1);
    EXPECT_EQ(playTimers(s), kAllRun);
    EXPECT_FALSE(s.shown("padHighlight"));

    // Opened again, the highlight starts on the first book.
    open();
    EXPECT_EQ(highlighted(), 1);
}

TEST_F(PadTerminalTest, TheHighlightLeavesTheMouseAsItWas) {
    open();
    tap(P::Right);
    ASSERT_TRUE(framed(2));
    // A click on the framed book chooses it, through the frame.
    clickOnScreen("s2");
    EXPECT_TRUE(s.shown("suchfilm"));
    EXPECT_EQ(s.state().terminal.chosenBook, tagOf(book(2)));
    EXPECT_EQ(count("s1Click"), 1);
}

TEST_F(PadTerminalTest, OpenedWithTheKeyboardTheHighlightShowsOnlyWhileAPadIsPlugged) {
    s.random().script({0});
    pressCtrl(s);
    ASSERT_TRUE(terminalShown());
    read();
    EXPECT_EQ(highlighted(), 1);
    pull();
    EXPECT_EQ(highlighted(), 0);
    EXPECT_FALSE(s.shown("padHighlight"));
    plug();
    EXPECT_EQ(highlighted(), 1);
    EXPECT_TRUE(framed(1));
}

TEST_F(PadTest, APadPluggedInAndPulledOutMidGame) {
    intoGame();
    GamePad& gamePad = s.usePad();
    EXPECT_FALSE(gamePad.attached());
    EXPECT_EQ(gamePad.readTimer().interval(), GamePad::kIdleIntervalMs);  // looks now and then

    plug();
    EXPECT_EQ(gamePad.readTimer().interval(), GamePad::kReadIntervalMs);
    press(P::RightShoulder);
    tap(P::Left);
    EXPECT_EQ(velocity(), std::pair(-20, 0));

    // Pulled out with the shoulder held and Pello running.
    pull();
    EXPECT_FALSE(gamePad.attached());
    EXPECT_EQ(gamePad.readTimer().interval(), GamePad::kIdleIntervalMs);
    EXPECT_TRUE(s.game.context().running);
    EXPECT_EQ(velocity(), std::pair(-20, 0));
    EXPECT_EQ(playTimers(s), kAllRun);
    EXPECT_EQ(s.errorNotice(), QString());
    s.key(Qt::Key_Up);  // the keyboard goes on as ever
    EXPECT_EQ(velocity(), std::pair(0, -5));

    // Plugged in again: nothing is held from before.
    plug();
    tap(P::Right);
    EXPECT_EQ(velocity(), std::pair(5, 0));
    tap(P::West);
    EXPECT_TRUE(s.shown("Panel5"));
}

TEST_F(PadTest, SdlQueueIsEmptiedAtEveryReading) {
    intoGame();
    plug();
    const SdlPadLibrary& sdl = *sdlPadLibrary();
    // Every press makes joystick events besides the pad's own.
    for (int i = 0; i < 20; ++i) {
        pad->press(P::Back);
        read();
        pad->release(P::Back);
        read();
    }
    EXPECT_EQ(sdl.PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 0);
}

// The pads and the sound share one SDL: starting or ending either leaves the
// other working.
TEST(PadAndSound, EachKeepsWorkingWhenTheOtherStopsOrStarts) {
    if (!sdlPadLibrary()) GTEST_SKIP() << "SDL cannot be loaded on this machine";
    const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "dummy");
    setWorkingFolder(generatedRunFolder());
    const SdlPadLibrary& sdl = *sdlPadLibrary();
    VirtualClock clock;
    {
        auto sound = std::make_unique<SdlSound>();
        sound->open();
        {
            GamePad pad(clock, GamePad::Devices::VirtualOnly);
            pad.start();
            ASSERT_TRUE(pad.running());
        }
        EXPECT_NE(sdl.WasInit(SDL_INIT_AUDIO), 0u);
        EXPECT_GT(sound->syncLengthMs("gut2.wav"), 0);

        GamePad pad(clock, GamePad::Devices::VirtualOnly);
        pad.start();
        sound.reset();
        VirtualPad virtualPad;
        ASSERT_TRUE(virtualPad.plugged()) << virtualPad.whyNot();
        clock.advance(GamePad::kIdleIntervalMs);
        EXPECT_TRUE(pad.attached());
        std::vector<PadInput> pressed;
        pad.onEvent([&](const PadEvent& e) {
            if (e.kind == PadEvent::Kind::Pressed) pressed.push_back(e.input);
        });
        virtualPad.press(P::North);
        clock.advance(GamePad::kReadIntervalMs);
        EXPECT_EQ(pressed, std::vector<PadInput>{P::North});
    }
    setWorkingFolder({});
    if (driver.isEmpty())
        qunsetenv("SDL_AUDIODRIVER");
    else
        qputenv("SDL_AUDIODRIVER", driver);
}

}  // namespace
}  // namespace folianto::test
