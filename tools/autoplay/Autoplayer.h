#pragma once
#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>
#include <random>

#include "Hands.h"
#include "Invariants.h"

namespace folianto::autoplay {

// What a run did.
struct Stats {
    int games = 0, won = 0, leftByDoor = 0;
    int found = 0, stolen = 0;
    int putBack = 0;  // books the rat took back into no shelf, put back by the refresh
    long long handlers = 0;
    long long keys = 0, keysThroughWindow = 0;
};

// Plays whole games on a virtual clock as a restless child would, through
// its hands (the real windows, or the rules alone with a view that draws
// nothing):
// walks to shelves, computers and items and presses Ctrl, uses terminals,
// opens the book and the map, leaves by the door, changes the difficulty in
// the menu. After every handler the game's rules are checked; the first
// broken one ends the run. So does any error notice (with all its files the
// game has none to show), a handler that ended on a failure nobody guarded,
// and a check that itself failed, and, on the real windows, a screen that
// shows other than the game's state.
class Autoplayer {
public:
    Autoplayer(Hands& hands, quint64 seed);
    ~Autoplayer();

    // Plays until the virtual clock reaches `untilMs` or a rule breaks.
    void play(qint64 untilMs);

    const Stats& stats() const { return stats_; }
    const std::optional<QString>& failure() const { return failure_; }
    // The last things the player did, oldest first.
    QStringList lastActions() const { return actions_; }

private:
    enum class Goal { None, Shelf, Computer, Chip, Screwdriver, Spot };

    void afterHandler(const char* name);
    void check(const char* name);
    void inMenu();
    void inGame();
    void chooseGoal();
    void walk();
    void key(int classicKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void lookAround();  // Ctrl
    void useTerminal();
    void give(const Order& order);
    bool atGoal() const;
    void did(const QString& action);
    void fail(const QString& what);
    int pick(int n) { return int(rng_() % quint64(n)); }
    bool chance(int perTenThousand) { return pick(10000) < perTenThousand; }

    Hands& h_;
    std::mt19937_64 rng_;
    Stats stats_;
    std::optional<QString> failure_;
    QStringList actions_;

    Goal goal_ = Goal::None;
    int goalIndex_ = 0;
    QPoint goalAt_;
    int stepsToGoal_ = 0;

    int generation_ = -1;       // the game being watched
    int foundBefore_ = 0;       // found books at the last check
    int pointerAtStart_ = 0;    // the pointer counter when the game was started
    bool pointerWatched_ = false;
    StepRules stepRules_;
    int unguardedSeen_ = 0;     // the boundary's count of handlers that ended on a failure
    QStringList notices_;       // error notices shown since the last check
    long long keyHandlers_ = 0; // runs of the game's key handler
};

}  // namespace folianto::autoplay
