#include "game/CtrlActions.h"

#include "assets/AssetNames.h"
#include "game/Contact.h"
#include "game/FoundBook.h"
#include "state/GameContext.h"
#include "game/Notices.h"
#include "game/SearchComputer.h"
#include "render/World.h"

namespace folianto {

bool CtrlActions::run() {
    // Held Ctrl repeats while a found book is announced; the announcement
    // holds the game, so those presses look at nothing.
    GameState& s = ctx_.state;
    if (s.announcing) return false;
    pickUp(s.driverX, s.driverY, s.haveDriver, Indicator::Screwdriver, asset::kDriverPicture);
    if (lookIntoShelves()) return true;
    if (searchComputer_.check()) return true;
    pickUp(s.chipX[1], s.chipY[1], s.haveChip, Indicator::Chip, asset::kChipPicture);
    return false;
}

void CtrlActions::pickUp(int& x, int& y, std::uint8_t& have, Indicator indicator, const QString& picture) {
    GameState& s = ctx_.state;
    if (!touchesItem(s.heroX, s.heroY, x, y)) return;
    ctx_.guarded(notice::kImageOpenFailed, [&] { ctx_.view.setIndicator(indicator, picture); });
    have = 1;
    const QRect place(x, y, kItemSize, kItemSize);
    x = kPickedUp;
    y = kPickedUp;
    // Gone from both worlds, so no figure passing by uncovers it again.
    world_.redrawStaticIn(place);
}

bool CtrlActions::lookIntoShelves() {
    GameState& s = ctx_.state;
    for (int shelf = 1; shelf <= kShelfCount; ++shelf) {
        if (!touchesShelfOrComputer(s.heroX, s.heroY, s.shelfX[shelf], s.shelfY[shelf])) continue;
        ctx_.view.showTrace(Trace::ShelfContact);
        for (int slot = 1; slot <= kWantedCount; ++slot) {
            if (s.wanted[slot] == kFound || s.wantedBook(slot) != s.shelfBook[shelf]) continue;
            if (foundBook_.take(slot, shelf) != FoundBook::Outcome::Announced) return true;
        }
    }
    return false;
}

}  // namespace folianto
