#include "game/FoundBook.h"

#include <algorithm>

#include "assets/AssetNames.h"
#include "state/GameContext.h"
#include "game/Notices.h"
#include "game/Overview.h"
#include "game/PlayTimers.h"

namespace folianto {

FoundBook::Outcome FoundBook::take(int slot, int shelf) {
    GameState& s = ctx_.state;
    const int book = s.wantedBook(slot);
    // A cover that cannot be shown must not keep the book in its shelf: the
    // notice tells, a plain book stands in for the cover, and the find goes on.
    GameView& view = ctx_.view;
    ctx_.guarded(notice::kImageOpenFailed, [&] { view.setFoundCover(book); });
    s.wanted[slot] = kFound;
    s.shelfBook[shelf] = kEmptyShelf;
    const int remaining = int(std::count_if(s.wanted.begin(), s.wanted.end(), [](int w) { return w != kFound; }));

    s.announcing = true;
    pausePlay(ctx_);
    const int generation = ctx_.gameGeneration;
    if (!waitForMessages(Pump::FoundBookHeld, generation)) return leftMeanwhile();
    return remaining == 0 ? win(slot, generation) : announce(slot, remaining, generation);
}

FoundBook::Outcome FoundBook::announce(int slot, int remaining, int generation) {
    Sound& sound = ctx_.platform.sound;
    sound.play(asset::goodSound(), PlayMode::Sync, SoundGroup::Speech);
    sound.play(asset::goodSound(), PlayMode::Sync, SoundGroup::Speech);
    ctx_.view.setFoundPopupShown(true);
    if (!waitForMessages(Pump::FoundBookPopupShown, generation)) return leftMeanwhile();
    sound.play(asset::foundSound(), PlayMode::Sync, SoundGroup::Speech);
    sound.play(asset::countSound(remaining), PlayMode::Sync, SoundGroup::Speech);
    sound.play(asset::kAnnounceEnd, PlayMode::Sync);
    ctx_.view.setFoundPopupShown(false);
    ctx_.view.bookAnnounced(ctx_.state.drawnBook(slot));

    ctx_.state.announcing = false;
    resumePlay(ctx_);
    moveCoverToFoundPage(slot);
    hideFromComputers(slot);
    return Outcome::Announced;
}

FoundBook::Outcome FoundBook::win(int slot, int generation) {
    GameView& view = ctx_.view;
    view.setFoundPopupShown(true);
    if (!waitForMessages(Pump::FoundBookPopupShown, generation)) return leftMeanwhile();
    ctx_.platform.sound.play(asset::allFoundSound(), PlayMode::Sync, SoundGroup::Speech);
    view.setFoundPopupShown(false);
    view.bookAnnounced(ctx_.state.drawnBook(slot));

    ctx_.state.won = true;
    view.setHeading(Heading::Won);
    ctx_.state.announcing = false;
    resumePlay(ctx_);
    overview_.showWon();
    moveCoverToFoundPage(slot);
    return Outcome::Won;
}

bool FoundBook::waitForMessages(Pump where, int generation) {
    return ctx_.letMessagesRunStillPlaying(where, generation);
}

FoundBook::Outcome FoundBook::leftMeanwhile() {
    // The door has stopped play and shown the menu; nothing more of the left
    // game is drawn, and its popup goes.
    ctx_.state.announcing = false;
    ctx_.view.setFoundPopupShown(false);
    return Outcome::GameLeft;
}

void FoundBook::moveCoverToFoundPage(int slot) {
    GameState& s = ctx_.state;
    s.coverOnFoundPage[slot] = true;
    ctx_.guarded(notice::kImageLookupFailed,
                 [&] { ctx_.view.placeCover(slot, s.slotPos[slot] + QPoint(Overview::kFoundPageShift, 0)); });
}

void FoundBook::hideFromComputers(int slot) {
    ctx_.state.bookOffered[slot] = false;
    ctx_.guarded(notice::kImageLookupFailed, [&] { ctx_.view.setBookOffered(slot, false); });
}

}  // namespace folianto
