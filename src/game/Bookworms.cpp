#include "game/Bookworms.h"

#include <utility>

#include "devtools/Monitor.h"
#include "game/AdversaryRules.h"
#include "render/World.h"
#include "state/GameContext.h"

namespace folianto {

void Bookworms::step(int worm) {
    GameState& s = ctx_.state;
    world_.figureStep(s.wormUnder[worm], kWormSize, s.wormX[worm], s.wormY[worm], s.wormOldX[worm],
                           s.wormOldY[worm], ctx_.sprites.ImageList1, kWormFrame);
    const QPoint at(s.wormX[worm], s.wormY[worm]);
    if (wormReachedGoal(at, QPoint(s.wormGoalX[worm], s.wormGoalY[worm]))) newGoal(worm);
    swapWithShelves(worm);
    const QPoint next = stepToward(at, QPoint(s.wormGoalX[worm], s.wormGoalY[worm]), kWormPace);
    s.wormX[worm] = next.x();
    s.wormY[worm] = next.y();
}

void Bookworms::newGoal(int worm) {
    GameState& s = ctx_.state;
    Random& random = ctx_.platform.random;
    random.reseedFromClock();
    s.wormGoalX[worm] = random.next(kWormGoalRange);
    s.wormGoalY[worm] = random.next(kWormGoalRange);
    ctx_.view.showTrace(Trace::WormGoal, QPoint(s.wormGoalX[worm], s.wormGoalY[worm]));
    const int a = random.next(kSwappedShelves) + 1;
    const int b = random.next(kSwappedShelves) + 1;
    std::swap(s.shelfBook[a], s.shelfBook[b]);
}

void Bookworms::swapWithShelves(int worm) {
    GameState& s = ctx_.state;
    const QPoint at(s.wormX[worm], s.wormY[worm]);
    for (int k = 1; k <= kShelfCount; ++k) {
        if (k == s.wormLastShelf[worm] || !wormOverShelf(at, QPoint(s.shelfX[k], s.shelfY[k]))) continue;
        std::swap(s.wormBook[worm], s.shelfBook[k]);
        s.wormLastShelf[worm] = std::uint8_t(k);
        monitor_.logSwap(worm, s.wormBook[worm], s.shelfBook[k]);
    }
}

}  // namespace folianto
