#include "game/Rat.h"

#include "assets/AssetNames.h"
#include "game/AdversaryRules.h"
#include "game/Notices.h"
#include "game/Overview.h"
#include "render/World.h"
#include "state/GameContext.h"

namespace folianto {

void Rat::step() {
    GameState& s = ctx_.state;
    world_.figureStep(s.ratUnder, kRatSize, s.ratX, s.ratY, s.ratOldX, s.ratOldY, ctx_.sprites.ImageList4,
                           kRatFrame);
    s.ratGoalX = s.heroOldX;
    s.ratGoalY = s.heroOldY;
    const QPoint goal(s.ratGoalX, s.ratGoalY);
    if (ratCatches(QPoint(s.ratX, s.ratY), goal)) steal();
    const QPoint next = stepToward(QPoint(s.ratX, s.ratY), goal, s.ratSpeed);
    s.ratX = next.x();
    s.ratY = next.y();
}

void Rat::steal() {
    GameState& s = ctx_.state;
    Random& random = ctx_.platform.random;
    random.reseedFromClock();
    int slot = 0;
    ctx_.guarded(notice::kRatFailed1,
                 [&] { slot = chooseStolenSlot(s.wanted, [&random](int n) { return random.next(n); }); });
    ctx_.platform.sound.play(asset::kRatSound, PlayMode::Async);
    ctx_.guarded(notice::kRatFailed2, [&] { s.wanted[slot] = s.wantedCopy[slot]; });
    // The book goes into every shelf that is empty, or that a worm left
    // holding nothing.
    for (int k = 1; k <= kShelfCount; ++k) {
        if (s.shelfBook[k] != kEmptyShelf && s.shelfBook[k] != 0) continue;
        ctx_.guarded(notice::kRatFailed3, [&] { s.shelfBook[k] = s.wantedBook(slot); });
    }
    // The game's state says so at once; the screen follows, as far as its
    // controls are there.
    s.bookOffered[slot] = true;
    ctx_.guarded(notice::kRatFailed4, [&] { ctx_.view.setBookOffered(slot, true); });
    const bool coverWasFound = s.coverOnFoundPage[slot];
    s.coverOnFoundPage[slot] = false;
    ctx_.guarded(notice::kRatFailed5, [&] {
        ctx_.view.lookUpCover(slot);
        if (coverWasFound) ctx_.view.placeCover(slot, s.slotPos[slot]);
        s.ratX = random.next(kRatPlaceRange);
        s.ratY = random.next(kRatPlaceRange);
    });
}

}  // namespace folianto
