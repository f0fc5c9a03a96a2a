#include "Autoplayer.h"

#include <algorithm>
#include <exception>

#include "Invariants.h"
#include "game/Contact.h"
#include "platform/services/KeyCodes.h"
#include "platform/services/Platform.h"
#include "platform/standins/RecordingSound.h"
#include "platform/standins/VirtualClock.h"
#include "state/GameContext.h"

namespace folianto::autoplay {

namespace {
constexpr qint64 kHeroTick = 105;
constexpr int kKeptActions = 40;
constexpr int kStepsBeforeGivingUp = 400;
// The rat's paces of the difficulty buttons, easiest first.
constexpr int kPaces[] = {5, 10, 15};

int foundCount(const GameState& s) {
    return int(std::count(s.wanted.begin(), s.wanted.end(), kFound));
}
}  // namespace

Autoplayer::Autoplayer(Hands& hands, quint64 seed) : h_(hands), rng_(seed) {
    unguardedSeen_ = h_.platform().boundary.unguardedFailures();
    h_.noticeShown = [this](const QString& message) { notices_ << message; };
    h_.platform().boundary.setWatcher([this](const char* name) { check(name); });
}

Autoplayer::~Autoplayer() {
    h_.platform().boundary.setWatcher({});
    h_.noticeShown = {};
}

void Autoplayer::check(const char* name) {
    // The boundary would take a failed check for a passed one.
    try {
        afterHandler(name);
    } catch (const std::exception& e) {
        fail(QStringLiteral("the check after %1 failed: %2").arg(QString::fromLatin1(name), QString::fromUtf8(e.what())));
    } catch (...) {
        fail(QStringLiteral("the check after %1 failed").arg(QString::fromLatin1(name)));
    }
}

void Autoplayer::did(const QString& action) {
    actions_ << QStringLiteral("%1 ms: %2").arg(h_.clock().nowMs()).arg(action);
    if (actions_.size() > kKeptActions) actions_.removeFirst();
}

void Autoplayer::fail(const QString& what) {
    if (!failure_) failure_ = QStringLiteral("%1 ms: %2").arg(h_.clock().nowMs()).arg(what);
}

void Autoplayer::afterHandler(const char* name) {
    ++stats_.handlers;
    const QString handler = QString::fromLatin1(name);
    if (handler == QStringLiteral("FormKeyDown")) ++keyHandlers_;
    const int unguarded = h_.platform().boundary.unguardedFailures();
    if (unguarded != unguardedSeen_) {
        unguardedSeen_ = unguarded;
        fail(QStringLiteral("%1 ended on a failure: \"%2\"").arg(handler, notices_.value(notices_.size() - 1)));
    }
    if (!notices_.isEmpty()) {
        fail(QStringLiteral("after %1 the error notice said \"%2\"").arg(handler, notices_.join(QStringLiteral("\", \""))));
        notices_.clear();
    }
    const GameContext& ctx = h_.game();
    if (ctx.gameGeneration != generation_) {  // a game began or was left
        generation_ = ctx.gameGeneration;
        foundBefore_ = 0;
        if (!ctx.running && ctx.state.won) ++stats_.won;
        if (ctx.running) ++stats_.games;
    }
    if (auto broken = stepRules_.afterHandler(name, ctx)) fail(QStringLiteral("after %1: %2").arg(handler, *broken));
    stats_.putBack = stepRules_.booksPutBack();
    if (!ctx.running) return;
    const int found = foundCount(ctx.state);
    if (found > foundBefore_) stats_.found += found - foundBefore_;
    if (found < foundBefore_) stats_.stolen += foundBefore_ - found;
    foundBefore_ = found;
    if (auto broken = brokenRule(ctx)) fail(QStringLiteral("after %1: %2").arg(handler, *broken));
    if (auto wrong = h_.screenDisagrees()) fail(QStringLiteral("after %1: %2").arg(handler, *wrong));
}

void Autoplayer::play(qint64 untilMs) {
    while (h_.clock().nowMs() < untilMs && !failure_) {
        const GameContext& ctx = h_.game();
        if (h_.menuShown())
            inMenu();
        else if (ctx.running)
            inGame();
        else
            h_.clock().advance(100);  // the title, a setup under way, or the door at work
        // The sounds' record would grow for the whole run.
        h_.sound().clear();
    }
}

void Autoplayer::give(const Order& order) {
    // Only what is on the screen can be used.
    if (!h_.canGive(order)) return;
    did(QStringLiteral("%1 %2").arg(QString::fromLatin1(handlerName(order.command))).arg(order.which));
    h_.give(order);
}

void Autoplayer::inMenu() {
    PointerCounter& pointer = h_.platform().pointer;
    if (pointerWatched_ && pointer.count() != pointerAtStart_)
        fail(QStringLiteral("the pointer counter is %1 after a game begun at %2").arg(pointer.count()).arg(pointerAtStart_));
    if (chance(1000)) {
        give({Command::Help});  // "Hilfe" and back, above the help or at its foot
        h_.clock().advance(300);
        give({Command::Back, chance(5000) ? 0 : 1});
    }
    if (chance(3000)) give({Command::Difficulty, kPaces[pick(3)]});
    pointerAtStart_ = pointer.count();
    pointerWatched_ = true;
    goal_ = Goal::None;
    give({Command::Start});
    h_.clock().advance(600);
}

void Autoplayer::inGame() {
    const GameState& s = h_.game().state;
    if (s.terminal.open) return useTerminal();
    if (s.overviewShown) {
        h_.clock().advance(200 * (1 + pick(20)));
        if (s.won || chance(6000)) give({Command::ToggleBook});
        return;
    }
    if (s.libraryMapShown) {
        h_.clock().advance(100 * (1 + pick(20)));
        give({Command::ToggleMap});
        return;
    }
    if (chance(3)) {  // now and then a child just leaves
        ++stats_.leftByDoor;
        return give({Command::Leave});
    }
    if (chance(20)) return give({Command::ToggleBook});
    if (chance(20)) return give({Command::ToggleMap});
    walk();
}

void Autoplayer::useTerminal() {
    const GameState::Terminal& terminal = h_.game().state.terminal;
    h_.clock().advance(100 * (1 + pick(10)));
    if (!terminal.powerLocked && chance(3000)) return give({Command::Power});
    std::vector<int> offered;
    for (int k = 1; k <= kWantedCount; ++k)
        if (h_.canGive({Command::ChooseBook, k})) offered.push_back(k);
    if (!offered.empty() && !terminal.mapShown) {
        give({Command::ChooseBook, offered[std::size_t(pick(int(offered.size())))]});
        h_.clock().advance(100 * (1 + pick(20)));
    }
    if (terminal.mapShown) give({Command::PressSearchMap});
    else give({Command::Power});
}

void Autoplayer::chooseGoal() {
    const GameState& s = h_.game().state;
    stepsToGoal_ = 0;
    const int roll = pick(100);
    if (roll < 60) {
        // A shelf holding a wanted book not found yet, as a child who has
        // seen the map would know.
        std::vector<int> shelves;
        for (int i = 1; i <= kShelfCount; ++i)
            for (int k = 1; k <= 12; ++k)
                if (s.wanted[k] != kFound && s.shelfBook[i] == s.wantedBook(k)) shelves.push_back(i);
        if (!shelves.empty()) {
            goal_ = Goal::Shelf;
            goalIndex_ = shelves[std::size_t(pick(int(shelves.size())))];
            goalAt_ = QPoint(s.shelfX[goalIndex_] + 30, s.shelfY[goalIndex_] + 15);
            return;
        }
    }
    if (roll < 75) {
        goal_ = Goal::Computer;
        goalIndex_ = 1 + pick(4);
        goalAt_ = QPoint(s.computerX[goalIndex_] + 30, s.computerY[goalIndex_] + 15);
    } else if (roll < 82 && !s.haveChip) {
        goal_ = Goal::Chip;
        goalAt_ = QPoint(s.chipX[1] - 10, s.chipY[1] - 10);
    } else if (roll < 89 && !s.haveDriver) {
        goal_ = Goal::Screwdriver;
        goalAt_ = QPoint(s.driverX - 10, s.driverY - 10);
    } else {
        goal_ = Goal::Spot;
        goalAt_ = QPoint(pick(1951), pick(1851));
    }
    goalAt_.setX(std::clamp(goalAt_.x(), 0, Hero::kMaxX));
    goalAt_.setY(std::clamp(goalAt_.y(), 0, Hero::kMaxY));
}

bool Autoplayer::atGoal() const {
    const GameState& s = h_.game().state;
    switch (goal_) {
    case Goal::Shelf:
        return touchesShelfOrComputer(s.heroX, s.heroY, s.shelfX[goalIndex_], s.shelfY[goalIndex_]);
    case Goal::Computer:
        return touchesShelfOrComputer(s.heroX, s.heroY, s.computerX[goalIndex_], s.computerY[goalIndex_]);
    case Goal::Chip:
        return touchesItem(s.heroX, s.heroY, s.chipX[1], s.chipY[1]);
    case Goal::Screwdriver:
        return touchesItem(s.heroX, s.heroY, s.driverX, s.driverY);
    default:
        return std::abs(s.heroX - goalAt_.x()) <= 10 && std::abs(s.heroY - goalAt_.y()) <= 10;
    }
}

void Autoplayer::walk() {
    const GameState& s = h_.game().state;
    if (goal_ == Goal::None || ++stepsToGoal_ > kStepsBeforeGivingUp) chooseGoal();
    if (atGoal()) {
        key(key::Space);  // stand still
        lookAround();
        goal_ = Goal::None;
        return;
    }
    const int dx = goalAt_.x() - s.heroX, dy = goalAt_.y() - s.heroY;
    const bool across = std::abs(dx) > 10;
    const int distance = across ? std::abs(dx) : std::abs(dy);
    const int arrow = across ? (dx < 0 ? key::Left : key::Right) : (dy < 0 ? key::Up : key::Down);
    const Qt::KeyboardModifiers pace = distance > 100 ? Qt::ShiftModifier
                                     : distance > 30  ? Qt::AltModifier
                                                      : Qt::NoModifier;
    const int wanted = pace == Qt::ShiftModifier ? 20 : pace == Qt::AltModifier ? 10 : 5;
    const int sign = (arrow == key::Left || arrow == key::Up) ? -1 : 1;
    const bool goingRight = across ? (s.heroDX == sign * wanted && s.heroDY == 0)
                                   : (s.heroDY == sign * wanted && s.heroDX == 0);
    if (!goingRight) {
        if (pace != Qt::NoModifier) key(key::Space);  // a fresh start along one axis
        key(arrow, pace);
    }
    h_.clock().advance(kHeroTick);
}

void Autoplayer::key(int classicKey, Qt::KeyboardModifiers modifiers) {
    ++stats_.keys;
    if (chance(5000)) {
        // Half of the keys take the window's own way, one key-down and its
        // key-up, and must reach the game's key handler exactly once.
        const long long before = keyHandlers_;
        if (h_.keyThroughWindow(classicKey, modifiers)) {
            ++stats_.keysThroughWindow;
            if (keyHandlers_ != before + 1)
                fail(QStringLiteral("key %1 (modifiers %2) sent to the window ran the key handler %3 times")
                         .arg(classicKey).arg(QString::number(int(modifiers), 16)).arg(keyHandlers_ - before));
            return;
        }
    }
    // The other half straight to the game's key handler, as the window hands
    // each key on: through the handler boundary, without painting the window.
    h_.keyToGame(classicKey, modifiers);
}

void Autoplayer::lookAround() {
    const GameState& s = h_.game().state;
    const CtrlExpectation expected = expectFinds(s);
    const int generation = h_.game().gameGeneration;
    did(QStringLiteral("Ctrl at %1,%2").arg(s.heroX).arg(s.heroY));
    key(key::Ctrl, Qt::ControlModifier);
    const GameContext& ctx = h_.game();
    if (!ctx.running || ctx.gameGeneration != generation) return;
    if (auto broken = ctrlBroken(expected, ctx.state)) fail(*broken);
}

}  // namespace folianto::autoplay
