#pragma once
// Helpers for tests of play: a game started through the menu, a library
// arranged by hand (shelves, computers and items put where a test wants them
// and the world bitmaps drawn anew to match), the hero put in place, Ctrl
// pressed as a player presses it, and input queued for the game's next
// message pump.

#include <QFile>
#include <QMouseEvent>
#include <QTimer>
#include <functional>

#include "app/ScreenSupport.h"
#include "render/World.h"

namespace folianto::test {

// The title of `book` in `language`, as its own table writes it, read as one line.
inline QString titleInTable(const QString& language, int book) {
    const QString folder = language == pseudoLanguage() ? QStringLiteral(FOLIANTO_TEST_LANGUAGES_DIR)
                                                         : QStringLiteral(FOLIANTO_TEST_RUN_DIR);
    QFile table(folder + (language == "de" ? QString("/texts.txt") : "/lang/" + language + "/texts.txt"));
    if (!table.open(QIODevice::ReadOnly)) return {};
    const QString prefix = QStringLiteral("cover.%1 = ").arg(book);
    for (const QString& line : QString::fromUtf8(table.readAll()).split('\n'))
        if (line.startsWith(prefix)) return line.mid(prefix.size()).replace("\\n", " ");
    return {};
}

// Off the world: nothing there is ever touched or drawn.
inline constexpr int kAway = -500;

// From the title to a running game.
inline void startGame(HeadlessSession& s) {
    reachMenu(s);
    startPlay(s);
}

// Clears the library: every shelf and computer off the world, the items in
// the top-right corner, no shelf holding a wanted book. The world bitmaps
// are drawn anew; call rebuildWorld() again after placing things.
inline void clearLibrary(HeadlessSession& s) {
    GameState& g = s.state();
    for (int i = 1; i <= 52; ++i) {
        g.shelfX[i] = g.shelfY[i] = kAway;
        g.shelfBook[i] = kEmptyShelf;
    }
    for (int i = 1; i <= 4; ++i) g.computerX[i] = g.computerY[i] = kAway;
    g.chipX[1] = 1960;
    g.chipY[1] = 0;
    g.driverX = 1960;
    g.driverY = 40;
}

// The world bitmaps as setup would have drawn them with the library as it
// stands now.
inline void rebuildWorld(HeadlessSession& s) {
    World& world = s.game.game().world();
    world.repaint();
    world.drawComputers();
    world.keepClean();
}

// Takes a figure from where it is drawn and puts it at (x, y); its next
// tick draws it there.
inline void moveFigure(GameState& g, std::optional<QImage>& under, int& x, int& y, int& oldX, int& oldY, QPoint to) {
    if (under && g.worldLive) restoreUnder(*g.worldLive, *under, oldX, oldY);
    under.reset();
    x = oldX = to.x();
    y = oldY = to.y();
}

inline void standHeroAt(HeadlessSession& s, int x, int y) {
    GameState& g = s.state();
    moveFigure(g, g.heroUnder, g.heroX, g.heroY, g.heroOldX, g.heroOldY, {x, y});
}

inline void putRatAt(HeadlessSession& s, int x, int y) {
    GameState& g = s.state();
    moveFigure(g, g.ratUnder, g.ratX, g.ratY, g.ratOldX, g.ratOldY, {x, y});
}

// A game started from the menu in a cleared library, Pello at (1000, 1000),
// the sounds of its start forgotten. False when no game is running.
inline bool startInAClearedLibrary(HeadlessSession& s) {
    startGame(s);
    if (!s.game.context().running) return false;
    clearLibrary(s);
    standHeroAt(s, 1000, 1000);
    rebuildWorld(s);
    s.sound.clear();
    return true;
}

// Puts shelf `shelf` at (x, y) holding the book of wanted slot `slot`.
inline void wantedInShelf(HeadlessSession& s, int slot, int shelf, int x, int y) {
    GameState& g = s.state();
    g.shelfX[shelf] = x;
    g.shelfY[shelf] = y;
    g.shelfBook[shelf] = g.wantedBook(slot);
}

// The Ctrl key going down, alone, as the window system delivers it.
inline void pressCtrl(HeadlessSession& s) {
    s.key(Qt::Key_Control, Qt::ControlModifier);
}

// Runs `what` at each of the game's next message pumps, `times` times.
inline void atNextPumps(int times, const std::function<void()>& what) {
    auto left = std::make_shared<int>(times);
    auto* ticker = new QTimer;
    ticker->setInterval(0);
    QObject::connect(ticker, &QTimer::timeout, ticker, [ticker, left, what] {
        what();
        if (--*left == 0) ticker->deleteLater();
    });
    ticker->start();
}

// A left click on the control, queued so that it lands at the game's next
// message pump.
inline void postClick(HeadlessSession& s, const QString& name) {
    QWidget* w = s.control(name);
    const QPointF at = QRectF(w->rect()).center();
    const QPointF global = w->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QCoreApplication::postEvent(w, new QMouseEvent(type, at, global, Qt::LeftButton, held, Qt::NoModifier));
    }
}

// A click on the search map once the player has looked at it: a press that
// follows the choice of a book within the double-click interval still
// belongs to the choosing and does not close the terminal.
inline void clickMapLater(HeadlessSession& s) {
    s.advance(s.platform.doubleClickIntervalMs());
    s.click("suchfilm");
}

// Whether the play timers run: hero, refresh, adversaries.
inline std::array<bool, 3> playTimers(HeadlessSession& s) {
    return {s.timers().bewegung.enabled(), s.timers().Timer2.enabled(), s.timers().Timer3.enabled()};
}
inline constexpr std::array<bool, 3> kAllRun{true, true, true};
inline constexpr std::array<bool, 3> kAllHeld{false, false, false};
inline constexpr std::array<bool, 3> kOnlyViewRuns{false, true, false};

}  // namespace folianto::test
