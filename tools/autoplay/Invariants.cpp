/*
 * Checks a running game against its rules and returns the first one broken as a message, or
 * nothing. brokenRule() judges a single state by itself. StepRules judges the change between two
 * handlers, so it has to be called after each of them and keeps a copy of the values it will
 * compare next time. expectFinds() and ctrlBroken() form a pair around one press of Ctrl, the
 * first taken before the key and the second after it.
 */
#include "Invariants.h"

#include <algorithm>
#include <bitset>

#include "state/GameContext.h"

namespace folianto::autoplay {

// The numbers below are the game's rules as a player learns them, written
// out here rather than taken from the game, so that a wrong number in the
// game shows as a broken rule.
namespace {

constexpr int kMaxHeroX = 1950, kMaxHeroY = 1850;  // the hero's corner stays inside these
constexpr int kHeroBox = 68;
constexpr int kShelves = 51;
// The first stands in the wanted list for a found book, the second in a shelf whose book is gone.
constexpr int kFoundMark = 999, kEmptyMark = 888;
// Counted in Timer2 ticks since the game was first seen.
constexpr int kRefreshCycle = 50;

// Both ends belong to the range.
bool inside(int v, int low, int high) { return v >= low && v <= high; }

int foundCount(const GameState& s) {
    int n = 0;
    for (int k = 1; k <= 12; ++k) n += s.wanted[k] == kFoundMark;
    return n;
}

// Pello's box against a shelf's box shrunk by 3 pixels on every side;
// boxes that only share an edge do not touch.
bool onShelf(int heroX, int heroY, int shelfX, int shelfY) {
    // With a shelf at x = 100 the hero touches it from x = 36 (36 + 68 = 104, past 103) to x =
    // 226; at 35 or 227 he does not.
    return heroX + kHeroBox > shelfX + 3 && shelfX + 127 > heroX && heroY + kHeroBox > shelfY + 3 &&
           shelfY + 97 > heroY;
}

// The rat at (ratX, ratY) catches the hero drawn at (x, y).
bool ratCatches(int ratX, int ratY, int x, int y) {
    const int ex = x - ratX, ey = y - ratY;
    // Both bounds are exclusive: a rat at x = 500 catches a hero drawn from 471 to 559, provided y
    // fits as well.
    return ex > -30 && ex < 60 && ey > -30 && ey < 60;
}

// A book carried by one of the two worms counts as present, since it is still in the library.
bool present(const GameState& s, int book) {
    if (s.wormBook[1] == book || s.wormBook[2] == book) return true;
    for (int i = 1; i <= kShelves; ++i)
        if (s.shelfBook[i] == book) return true;
    return false;
}

std::optional<QString> wantedListBroken(const GameState& s) {
    std::bitset<50> open, copies;  // entries 1..49 seen
    for (int k = 1; k <= 12; ++k) {
        const int w = s.wanted[k], c = s.wantedCopy[k];
        // The range test must come first, because bitset's test() throws for a position of 50 or
        // more.
        if (!inside(c, 1, 49) || copies.test(std::size_t(c))) return QStringLiteral("wantedCopy[%1] = %2").arg(k).arg(c);
        copies.set(std::size_t(c));
        if (w == kFoundMark) continue;
        // An open slot must equal its copy, while a found one keeps only the copy. So 17 with copy
        // 17 and 999 with copy 17 are fine, but 17 with copy 18 is not.
        if (w != c) return QStringLiteral("wanted[%1] = %2, drawn as %3").arg(k).arg(w).arg(c);
        if (open.test(std::size_t(w))) return QStringLiteral("wanted[%1] = %2 twice").arg(k).arg(w);
        open.set(std::size_t(w));
    }
    return std::nullopt;
}

std::optional<QString> wonMarkWrong(const GameState& s) {
    const int found = foundCount(s);
    // Wrong in both directions: a win with 11 books found, and 12 found without the win.
    if (s.won != (found == 12)) return QStringLiteral("won %1 with %2 of 12 books found").arg(s.won).arg(found);
    return std::nullopt;
}

// The overview's covers and the terminals' book buttons follow the finds:
// a found book's cover on the page of found books, and no longer offered
// (except the last, whose find wins the game).
std::optional<QString> coversDisagree(const GameState& s) {
    for (int k = 1; k <= 12; ++k) {
        const bool found = s.wanted[k] == kFoundMark;
        if (s.coverOnFoundPage[k] != found)
            return QStringLiteral("cover %1 on the page of found books %2, found %3").arg(k).arg(s.coverOnFoundPage[k]).arg(found);
        // Offered and found must be opposites. Only in a won game may a found book still be
        // offered.
        if (s.bookOffered[k] == found && !(s.won && found))
            return QStringLiteral("book %1 offered %2, found %3").arg(k).arg(s.bookOffered[k]).arg(found);
    }
    return std::nullopt;
}

bool aPace(int v) {
    return v == 0 || v == 5 || v == -5 || v == 10 || v == -10 || v == 20 || v == -20;
}

std::optional<QString> heroWrong(const GameState& s) {
    if (!inside(s.heroX, 0, kMaxHeroX) || !inside(s.heroY, 0, kMaxHeroY))
        return QStringLiteral("hero at %1,%2").arg(s.heroX).arg(s.heroY);
    // Each axis is judged alone, so a slanted course such as 5,-10 passes.
    if (!aPace(s.heroDX) || !aPace(s.heroDY))
        return QStringLiteral("hero's velocity %1,%2 is none of his paces").arg(s.heroDX).arg(s.heroDY);
    return std::nullopt;
}

std::optional<QString> figureOutside(const GameState& s) {
    // Worms may stand up to 5 pixels outside the span from 0 to 2000.
    for (int w = 1; w <= 2; ++w)
        if (!inside(s.wormX[w], -5, 2005) || !inside(s.wormY[w], -5, 2005))
            return QStringLiteral("worm %1 at %2,%3").arg(w).arg(s.wormX[w]).arg(s.wormY[w]);
    // The rat's margin grows with its speed: at a speed of 10 it may be anywhere from -10 to 2010.
    const int reach = 2000 + s.ratSpeed;
    if (!inside(s.ratX, -s.ratSpeed, reach) || !inside(s.ratY, -s.ratSpeed, reach))
        return QStringLiteral("rat at %1,%2").arg(s.ratX).arg(s.ratY);
    return std::nullopt;
}

std::optional<QString> playTimersWrong(const GameContext& ctx) {
    const GameState& s = ctx.state;
    // During an announcement no demand is made on the timers.
    if (s.announcing) return std::nullopt;
    const bool book = s.overviewShown;
    const bool held = s.terminal.open || s.libraryMapShown;
    // Hero and adversaries run only when nothing is open, while the view's timer stops for a
    // terminal or the map but not for the book. With only the overview shown, the expected setting
    // is off, on, off.
    const bool figures = !(book || held);
    const bool hero = ctx.timers.bewegung.enabled(), view = ctx.timers.Timer2.enabled(),
               adversaries = ctx.timers.Timer3.enabled();
    // arg() fills the lowest number still open, so the arguments follow the numbers and not their
    // places in the text.
    if (hero != figures || adversaries != figures || view != !held)
        return QStringLiteral("play timers %1 %2 %3 with the overview %4 (step %6, opening %7), terminal or map %5")
            .arg(hero).arg(view).arg(adversaries).arg(book).arg(held).arg(s.overviewStep).arg(s.bookOpen);
    return std::nullopt;
}

}  // namespace

// The first broken rule wins, so one fault that upsets several rules is reported once.
std::optional<QString> brokenRule(const GameContext& ctx) {
    if (!ctx.running) return std::nullopt;
    if (auto broken = wantedListBroken(ctx.state)) return broken;
    if (auto broken = wonMarkWrong(ctx.state)) return broken;
    if (auto broken = coversDisagree(ctx.state)) return broken;
    if (auto broken = heroWrong(ctx.state)) return broken;
    if (auto broken = figureOutside(ctx.state)) return broken;
    return playTimersWrong(ctx);
}

std::optional<QString> StepRules::afterHandler(const char* name, const GameContext& ctx) {
    const GameState& s = ctx.state;
    if (!ctx.running) {
        // Makes the next running game start afresh, whatever its generation.
        watching_ = false;
        return std::nullopt;
    }
    if (!watching_ || ctx.gameGeneration != generation_) {  // a new game: nothing to compare with
        excused_.fill(false);
        refreshTicks_ = 0;
        remember(ctx);
        watching_ = true;
        return std::nullopt;
    }
    const QString handler = QString::fromLatin1(name);
    std::optional<QString> broken;

    // The hero's step.
    if (handler == QStringLiteral("bewegungTimer")) {
        // Predicts the step from the position and velocity remembered before the tick, stopped at
        // the edges: from x = 1940 with velocity 20 he must stand at 1950. The old position must
        // be the one he stepped from.
        const int x = std::clamp(heroX_ + heroDX_, 0, kMaxHeroX), y = std::clamp(heroY_ + heroDY_, 0, kMaxHeroY);
        if (s.heroX != x || s.heroY != y || s.heroOldX != heroX_ || s.heroOldY != heroY_)
            broken = QStringLiteral("the hero at %1,%2 with velocity %3,%4 stepped to %5,%6 (drawn at %7,%8), "
                                    "not to %9,%10")
                         .arg(heroX_).arg(heroY_).arg(heroDX_).arg(heroDY_).arg(s.heroX).arg(s.heroY)
                         .arg(s.heroOldX).arg(s.heroOldY).arg(x).arg(y);
    } else if (s.heroX != heroX_ || s.heroY != heroY_) {
        broken = QStringLiteral("the hero moved from %1,%2 to %3,%4 outside his tick")
                     .arg(heroX_).arg(heroY_).arg(s.heroX).arg(s.heroY);
    }

    // Found books taken back.
    int lost = 0;
    // Compares each slot with its value after the previous handler. A return from found to wanted
    // is allowed only in the rat's own tick, only on a catch, and for one book at most.
    for (int k = 1; k <= 12 && !broken; ++k) {
        if (wanted_[k] != kFoundMark || s.wanted[k] == kFoundMark) continue;
        ++lost;
        // Uses the remembered positions, those from before this tick, because the rat may have
        // moved since. What counts is where the hero was drawn, not where he has just stepped.
        const bool caught = handler == QStringLiteral("Timer3Timer") && ratCatches(ratX_, ratY_, heroOldX_, heroOldY_);
        if (!caught)
            broken = QStringLiteral("found book of slot %1 wanted again, the rat at %2,%3 and the hero drawn at %4,%5")
                         .arg(k).arg(ratX_).arg(ratY_).arg(heroOldX_).arg(heroOldY_);
        else if (lost > 1)
            broken = QStringLiteral("the rat took back a second book (slot %1) in one catch").arg(k);
        else if (!present(s, s.wantedBook(k)))
            excused_[std::size_t(k)] = true;  // no empty shelf took it
    }

    // Wanted books present, before the tick that puts missing ones back
    // and after it.
    if (handler == QStringLiteral("Timer2Timer") && ++refreshTicks_ % kRefreshCycle == 1) {
        for (int k = 1; k <= 12; ++k)
            if (excused_[std::size_t(k)]) ++booksPutBack_;
        // With the excuses gone, the loop below demands that the missing books be back right after
        // this tick.
        excused_.fill(false);
    }
    for (int k = 1; k <= 12 && !broken; ++k) {
        // A find ends the excuse, so a later loss of the same slot is judged anew.
        if (s.wanted[k] == kFoundMark) excused_[std::size_t(k)] = false;
        if (s.wanted[k] == kFoundMark || excused_[std::size_t(k)]) continue;
        if (!present(s, s.wantedBook(k)))
            broken = QStringLiteral("wanted book %1 (slot %2) is in no shelf and with no worm").arg(s.wantedBook(k)).arg(k);
    }

    // Runs even when a rule was broken, so that one bad step is not reported again at the next
    // handler.
    remember(ctx);
    return broken;
}

// Must be the last step of a check, since it overwrites the values the comparisons need.
void StepRules::remember(const GameContext& ctx) {
    const GameState& s = ctx.state;
    generation_ = ctx.gameGeneration;
    heroX_ = s.heroX;
    heroY_ = s.heroY;
    heroDX_ = s.heroDX;
    heroDY_ = s.heroDY;
    heroOldX_ = s.heroOldX;
    heroOldY_ = s.heroOldY;
    ratX_ = s.ratX;
    ratY_ = s.ratY;
    for (int k = 1; k <= 12; ++k) wanted_[std::size_t(k)] = s.wanted[k];
}

CtrlExpectation expectFinds(const GameState& s) {
    CtrlExpectation e;
    for (int k = 1; k <= 12; ++k) e.wantedBefore[std::size_t(k)] = s.wanted[k];
    for (int i = 1; i <= kShelves; ++i) {
        if (!onShelf(s.heroX, s.heroY, s.shelfX[i], s.shelfY[i])) continue;
        for (int k = 1; k <= 12; ++k)
            if (!e.shelfOf[std::size_t(k)] && s.wanted[k] != kFoundMark && s.wantedBook(k) == s.shelfBook[i])
                e.shelfOf[std::size_t(k)] = i;
    }
    return e;
}

std::optional<QString> ctrlBroken(const CtrlExpectation& expected, const GameState& after) {
    for (int k = 1; k <= 12; ++k) {
        const std::size_t slot = std::size_t(k);
        // Slots found before the key was pressed say nothing about this press.
        if (expected.wantedBefore[slot] == kFoundMark) continue;
        const bool found = after.wanted[k] == kFoundMark;
        const int shelf = expected.shelfOf[slot];
        // Finds must match the expectation both ways: each wanted book under the hero is found,
        // and no other. The shelf it came from must then carry the empty mark.
        if (shelf && !found)
            return QStringLiteral("Ctrl on shelf %1 left its wanted book (slot %2) unfound").arg(shelf).arg(k);
        if (!shelf && found) return QStringLiteral("slot %1 found in no shelf under the hero").arg(k);
        if (shelf && after.shelfBook[shelf] != kEmptyMark)
            return QStringLiteral("shelf %1 holds %2 after its book was found").arg(shelf).arg(after.shelfBook[shelf]);
    }
    return std::nullopt;
}

}  // namespace folianto::autoplay
