// The two windows as the program makes them, the game window's start-up
// handler, the loading interruption and the control lookup.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <map>
#include <optional>

#include "assets/AssetNames.h"
#include "app/DesktopEntry.h"
#include "platform/controls/ControlLookup.h"
#include "platform/controls/ControlLooks.h"
#include "platform/controls/WindowCaption.h"
#include "platform/services/Pictures.h"
#include "support/HeadlessSession.h"

using namespace folianto;
using folianto::test::HeadlessSession;

namespace {
// Equal margins on opposite sides, to a pixel.
void expectInTheMiddle(const QRect& inner, const QRect& outer) {
    EXPECT_LE(std::abs((inner.left() - outer.left()) - (outer.right() - inner.right())), 1);
    EXPECT_LE(std::abs((inner.top() - outer.top()) - (outer.bottom() - inner.bottom())), 1);
}
}  // namespace

// One window, the backdrop, fills the screen and holds the game area in its
// middle: nothing is left to a window manager to stack or centre.
TEST(Windows, TheBackdropFillsTheScreenAndHoldsTheGameAreaInItsMiddle) {
    HeadlessSession s;
    const Form1& game = s.game;
    const Form2& backdrop = s.backdrop;
    EXPECT_FALSE(game.isWindow());
    EXPECT_EQ(game.parentWidget(), &backdrop);
    EXPECT_EQ(game.size(), QSize(785, 549));
    EXPECT_EQ(windowCaption(game), "Form1");
    EXPECT_EQ(game.font().family(), "MS Sans Serif");
    EXPECT_EQ(game.font().pixelSize(), 11);
    EXPECT_EQ(s.game.surface().image().pixel(400, 300), qRgb(0, 0, 0)) << "the game area is black";

    EXPECT_TRUE(backdrop.isWindow());
    EXPECT_TRUE(backdrop.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(backdrop.windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(windowCaption(backdrop), "Form2");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(backdrop.geometry(), screen);
    expectInTheMiddle(game.geometry(), backdrop.rect());
    EXPECT_TRUE(game.isVisible());
    EXPECT_TRUE(game.hasFocus()) << "the keys go to the game";
}

// A screen of another size (a rotated tablet, a new monitor): the game area
// moves to the middle again.
TEST(Windows, TheGameAreaStaysInTheMiddleWhenTheScreenChanges) {
    HeadlessSession s;
    for (const QSize screen : {QSize(1920, 1080), QSize(785, 549), QSize(700, 900)}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(screen.width()).arg(screen.height()).toStdString());
        s.backdrop.resize(screen);
        EXPECT_EQ(s.game.size(), QSize(785, 549));
        expectInTheMiddle(s.game.geometry(), s.backdrop.rect());
    }
}

// The desktop sees one program, "Folianto", with one window and its icon,
// whatever the game writes into its captions.
TEST(Windows, TheDesktopSeesOneProgramCalledFolianto) {
    HeadlessSession s;
    QWidgetList shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) shown << w;
    EXPECT_EQ(shown, QWidgetList{&s.backdrop}) << "one window, one taskbar entry";
    EXPECT_EQ(s.backdrop.windowTitle(), "Folianto");
    setWindowCaption(s.game, "Kontakt");
    EXPECT_EQ(windowCaption(s.game), "Kontakt");
    EXPECT_EQ(s.backdrop.windowTitle(), "Folianto");
    EXPECT_EQ(windowCaption(s.backdrop), "Form2");
    const QIcon icon = programIcon();
    for (int size : {48, 64, 128, 256}) {
        const QImage drawn = icon.pixmap(size).toImage();
        ASSERT_EQ(drawn.size(), QSize(size, size)) << "icon " << size;
        EXPECT_GT(qAlpha(drawn.pixel(size / 2, size / 2)), 0) << "icon " << size << " is drawn";
    }
}

// Alt+F4 ends the program wherever the keyboard is, also where no window
// manager turns it into a close request; F4 alone or with Ctrl does not.
TEST(Windows, AltF4EndsTheProgram) {
    struct Row {
        const char* focus;
        Qt::KeyboardModifiers modifiers;
        bool ends;
    };
    const Row rows[] = {
        {"", Qt::AltModifier, true},
        {"Edit1", Qt::AltModifier, true},
        {"", Qt::NoModifier, false},
        {"", Qt::ControlModifier, false},
    };
    for (const Row& row : rows) {
        HeadlessSession s;
        if (*row.focus) {
            s.ui().Panel2->show();
            s.ui().Edit1->show();
            s.click(row.focus);
            ASSERT_TRUE(s.ui().Edit1->hasFocus());
        }
        s.key(Qt::Key_F4, row.modifiers);
        EXPECT_EQ(s.exitCode, row.ends ? std::optional<int>(0) : std::nullopt)
            << "focus " << row.focus << ", modifiers " << int(row.modifiers);
    }
}

TEST(Windows, TimersHaveTheirIntervalsAndOnlyTheTitleLoaderRunsAtStart) {
    HeadlessSession s;
    struct Row {
        const Timer* timer;
        int interval;
        bool enabled;
    };
    Timers& t = s.timers();
    const Row rows[] = {
        {&t.Timer5, 1000, true},          {&t.Timer4, 2000, false}, {&t.Timer6, 100, false},
        {&t.initializierung, 500, false}, {&t.bewegung, 105, false}, {&t.Timer2, 100, false},
        {&t.Timer3, 100, false},          {&t.Timer1, 200, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.timer->name().toStdString());
        EXPECT_EQ(row.timer->interval(), row.interval);
        EXPECT_EQ(row.timer->enabled(), row.enabled);
    }
    EXPECT_EQ(s.backdrop.timer1().interval(), 50);
}

TEST(Windows, FormCreatePlacesPanelsAndSetsTheStartValues) {
    HeadlessSession s;
    EXPECT_EQ(s.ui().Panel1->pos(), QPoint(32, 24));
    EXPECT_EQ(s.ui().Panel10->pos(), QPoint(184, 40));
    const GameState& st = s.state();
    EXPECT_EQ(st.signX, -300);
    EXPECT_EQ(st.ratSpeed, 10);
    const QPoint homes[12] = {{81, 162},  {134, 162}, {187, 162}, {240, 162}, {81, 236},  {134, 236},
                              {187, 236}, {240, 236}, {81, 310},  {134, 310}, {187, 310}, {240, 310}};
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(st.slotPos[k], homes[k - 1]) << "slot " << k;
        EXPECT_EQ(s.control(QString("Image%1").arg(k))->pos(), homes[k - 1]) << "cover " << k;
    }
    // Everything else of the game starts at zero, with no bitmaps.
    EXPECT_EQ(st.heroX, 0);
    EXPECT_EQ(st.shelfBook[52], 0);
    EXPECT_FALSE(st.worldLive.has_value());
    EXPECT_FALSE(st.heroUnder.has_value());
}

TEST(Windows, BackdropDotsDrawTheVerticalCoordinateFirst) {
    HeadlessSession s;
    s.random().script({5, 7, 9, 11});  // white at (7, 5), then yellow at (11, 9)
    s.advance(50);
    const QImage& dots = s.backdrop.dots();
    ASSERT_FALSE(dots.isNull());
    EXPECT_EQ(dots.pixel(7, 5), qRgb(255, 255, 255));
    EXPECT_EQ(dots.pixel(11, 9), qRgb(255, 255, 0));
    EXPECT_FALSE(s.backdrop.timer1().enabled()) << "the dots are drawn once";
    int white = 0, yellow = 0;
    for (int y = 0; y < dots.height(); ++y)
        for (int x = 0; x < dots.width(); ++x) {
            white += dots.pixel(x, y) == qRgb(255, 255, 255);
            yellow += dots.pixel(x, y) == qRgb(255, 255, 0);
        }
    EXPECT_GT(white, 900);
    EXPECT_GT(yellow, 900);
    EXPECT_LE(white + yellow, 2000);
}

TEST(Windows, ActivationEndsTheLoadingDisplayOncePerLoading) {
    HeadlessSession s;
    s.state().loading = 1;
    s.ui().Label1->show();
    s.ui().Panel1->show();
    s.activateGame();
    EXPECT_EQ(s.state().loading, 0);
    EXPECT_FALSE(s.shown("Label1"));
    EXPECT_FALSE(s.shown("Panel1"));
    EXPECT_EQ(s.platform.pointer.history(), (std::vector<int>{1, 2}));
    EXPECT_EQ(s.ui().Image13->picture(), readPicture(asset::kBookClosed)) << "the closed red book";
    // A second activation in the same loading does nothing.
    s.activateGame();
    EXPECT_EQ(s.platform.pointer.history().size(), 2u);
}

TEST(Windows, ActivationOrAPictureClickOutsideALoadingChangesNothing) {
    HeadlessSession s;
    s.ui().Label1->show();
    const QImage redBook = s.ui().Image13->picture();
    s.activateGame();
    s.click("anifilm");
    s.click("PaintBox3");
    EXPECT_TRUE(s.shown("Label1"));
    EXPECT_TRUE(s.platform.pointer.history().empty());
    EXPECT_EQ(s.ui().Image13->picture(), redBook);
}

TEST(Windows, AClickOnTheTitlePictureDuringALoadingActsLikeActivation) {
    HeadlessSession s;
    s.state().loading = 1;
    s.click("PaintBox3");
    EXPECT_EQ(s.state().loading, 0);
    EXPECT_EQ(s.platform.pointer.count(), 2);
}

TEST(Windows, ControlLookupIgnoresLetterCaseAndReachesEveryDepth) {
    HeadlessSession s;
    struct Row {
        const char* asked;
        QWidget* expected;
    };
    Ui::Form1& ui = s.ui();
    const Row rows[] = {
        {"image1", ui.Image1}, {"IMAGE12", ui.Image12}, {"s7", ui.s7},       {"S12", ui.s12},
        {"comp2", ui.comp2},   {"Panel11", ui.Panel11}, {"label32", ui.Label32}, {"image13", ui.Image13},
        {"image0", nullptr},   {"s13", nullptr},        {"", nullptr},
    };
    for (const Row& row : rows) EXPECT_EQ(s.control(row.asked), row.expected) << row.asked;
}

TEST(Windows, TheErrorNoticeShowsTheLatestMessageAndStays) {
    HeadlessSession s;
    EXPECT_EQ(s.errorNotice(), "");
    s.game.context().showError("Fehler beim Image suchen");
    EXPECT_EQ(s.errorNotice(), "Fehler beim Image suchen");
    s.game.context().guarded("Fehler beim Image öffnen", [] { readPicture("gibtsnicht.bmp"); });
    EXPECT_EQ(s.errorNotice(), "Fehler beim Image öffnen");
    EXPECT_EQ(s.ui().Panel7->pos(), QPoint(264, 16));
}

TEST(Windows, ClosingTheBackdropEndsTheProgram) {
    HeadlessSession s;
    s.backdrop.close();
    ASSERT_TRUE(s.exitCode.has_value());
    EXPECT_EQ(*s.exitCode, 0);
}

namespace {

// Activates the program's window anew each time it is handled, then queues
// itself again, so activations arrive one after another in the game's
// message pumps.
class ActivationRelay : public QObject {
public:
    ActivationRelay(HeadlessSession& session, int times) : session_(session), left_(times) {}
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        session_.activateGame();
        if (--left_ > 0) QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        return true;
    }
    int left() const { return left_; }

private:
    HeadlessSession& session_;
    int left_;
};

}  // namespace

TEST(Windows, ActivationDuringSetupShowsThePointerTwiceAndOnlyOnce) {
    HeadlessSession s;
    s.activateGame();
    s.advance(16000);  // title and menu
    s.click("Label7");
    ActivationRelay relay(s, 2);
    QCoreApplication::postEvent(&relay, new QEvent(QEvent::User));
    s.advance(500);
    ASSERT_TRUE(s.game.context().running);
    ASSERT_EQ(relay.left(), 0) << "both activations arrived during setup";
    // Setup hides (-1), the first activation shows twice (+2), setup shows (+1).
    EXPECT_EQ(s.platform.pointer.history(), (std::vector<int>{-1, 0, 1, 2}));
    EXPECT_EQ(s.state().loading, 0);
    EXPECT_FALSE(s.shown("Label1"));
}

TEST(Windows, TheDisplayCounterHidesTheRealPointer) {
    HeadlessSession s;
    PointerCounter& pointer = s.platform.pointer;
    pointer.hide();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BlankCursor);
    pointer.hide();
    pointer.show();
    EXPECT_NE(QApplication::overrideCursor(), nullptr) << "still hidden at -1";
    pointer.show();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    pointer.show();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// At program start each control takes its font size while the layout is
// built; every control ends with the same font as when the sizes come after.
TEST(Windows, FontSizesTakenWhileTheLayoutIsBuiltEndTheSame) {
    std::map<QString, QFont> late;
    {
        HeadlessSession s;
        for (QWidget* w : s.game.findChildren<QWidget*>()) late[w->objectName()] = w->font();
        late[QStringLiteral("Form1")] = s.game.font();
    }
    std::optional<EarlyFontSizes> early(std::in_place);
    HeadlessSession s;
    early.reset();
    auto same = [&](const QWidget* w) {
        const QFont& expected = late.at(w->objectName());
        EXPECT_EQ(w->font().family(), expected.family()) << w->objectName().toStdString();
        EXPECT_EQ(w->font().pixelSize(), expected.pixelSize()) << w->objectName().toStdString();
        EXPECT_EQ(w->font().bold(), expected.bold()) << w->objectName().toStdString();
        EXPECT_EQ(w->font().italic(), expected.italic()) << w->objectName().toStdString();
    };
    same(&s.game);
    for (const QWidget* w : s.game.findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && late.count(w->objectName())) same(w);
    EXPECT_EQ(s.ui().Label1->font().pixelSize(), 32);
    EXPECT_TRUE(s.ui().Label1->font().bold());
}
