#include "game/AdversaryRules.h"

#include <QRect>
#include <cstdlib>

#include "game/Placement.h"

namespace folianto {

namespace {
constexpr int kRatCatchBox = 60;
constexpr int kHeroCatchBox = 30;
}  // namespace

QPoint stepToward(QPoint at, QPoint goal, int pace) {
    const int dx = std::abs(at.x() - goal.x());
    const int dy = std::abs(at.y() - goal.y());
    QPoint next = at;
    if (dy <= dx) next.rx() += at.x() >= goal.x() ? -pace : pace;
    if (dy >= dx) next.ry() += at.y() >= goal.y() ? -pace : pace;
    return next;
}

bool wormReachedGoal(QPoint worm, QPoint goal) {
    return QRect(worm, QSize(kWormSize, kWormSize)).intersects(QRect(goal, QSize(kWormGoalSize, kWormGoalSize)));
}

bool wormOverShelf(QPoint worm, QPoint shelf) {
    return QRect(worm, QSize(kWormSize, kWormSize)).intersects(QRect(shelf, QSize(kShelfWidth, kShelfHeight)));
}

bool ratCatches(QPoint rat, QPoint heroDrawn) {
    return QRect(rat, QSize(kRatCatchBox, kRatCatchBox)).intersects(QRect(heroDrawn, QSize(kHeroCatchBox, kHeroCatchBox)));
}

int chooseStolenSlot(const Table<int, kWantedCount>& wanted, const std::function<int(int)>& random) {
    int slot = 1;
    for (int draw = 0; draw < kStealDraws; ++draw) {
        slot = random(kStolenSlots) + 1;
        if (wanted[slot] == kFound) break;
    }
    return slot;
}

namespace {
bool present(const GameState& s, int book) {
    if (s.wormBook[1] == book || s.wormBook[2] == book) return true;
    for (int k = 1; k <= kShelfCount; ++k)
        if (s.shelfBook[k] == book) return true;
    return false;
}
}  // namespace

int keepWantedBooksFindable(GameState& s, const std::function<int(int)>& random) {
    int placed = 0;
    for (int slot = 1; slot <= kWantedCount; ++slot) {
        if (s.wanted[slot] == kFound) continue;
        const int book = s.wantedBook(slot);
        if (present(s, book)) continue;
        s.shelfBook[random(kShelfCount) + 1] = book;
        ++placed;
        slot = 0;  // a placement may have covered another book: start over
    }
    return placed;
}

}  // namespace folianto
