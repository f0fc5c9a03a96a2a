#include "game/FoundBook.h"

#include <QFont>
#include <algorithm>

#include "assets/AssetNames.h"
#include "state/GameContext.h"
#include "game/Notices.h"
#include "game/Overview.h"
#include "game/PlayTimers.h"
#include "platform/Faults.h"
#include "platform/ImageControl.h"
#include "platform/Pictures.h"
#include "ui_Form1.h"

namespace folianto {

namespace {
constexpr int kWonCaptionPixels = 24;  // "Gewonnen" in size 18
}  // namespace

FoundBook::Outcome FoundBook::take(int slot, int shelf) {
    GameState& s = ctx_.state;
    const int book = s.wantedBook(slot);
    // A cover that cannot be shown must not keep the book in its shelf: the
    // notice tells, a plain book stands in for the cover, and the find goes on.
    ImageControl& popupCover = *ctx_.ui.Image18;
    if (!ctx_.guarded(notice::kImageOpenFailed, [&] { loadPicture(popupCover, asset::coverFile(book)); }))
        popupCover.setStoredPicture(popupCover.storedPicture());
    s.wanted[slot] = kFound;
    s.shelfBook[shelf] = kEmptyShelf;
    const int remaining = int(std::count_if(s.wanted.begin(), s.wanted.end(), [](int w) { return w != kFound; }));

    ctx_.announcing = true;
    pausePlay(ctx_);
    const int generation = ctx_.gameGeneration;
    if (!waitForMessages(generation)) return leftMeanwhile();
    return remaining == 0 ? win(slot, generation) : announce(slot, remaining, generation);
}

FoundBook::Outcome FoundBook::announce(int slot, int remaining, int generation) {
    Sound& sound = ctx_.platform.sound;
    sound.play(asset::kGoodSound, PlayMode::Sync);
    sound.play(asset::kGoodSound, PlayMode::Sync);
    ctx_.ui.Panel9->show();
    if (!waitForMessages(generation)) return leftMeanwhile();
    sound.play(asset::kFoundSound, PlayMode::Sync);
    sound.play(asset::countSound(remaining), PlayMode::Sync);
    sound.play(asset::kAnnounceEnd, PlayMode::Sync);
    ctx_.ui.Panel9->hide();

    ctx_.announcing = false;
    resumePlay(ctx_);
    moveCoverToFoundPage(slot);
    hideFromComputers(slot);
    return Outcome::Announced;
}

FoundBook::Outcome FoundBook::win(int slot, int generation) {
    Ui::Form1& ui = ctx_.ui;
    ui.Panel9->show();
    if (!waitForMessages(generation)) return leftMeanwhile();
    ctx_.platform.sound.play(asset::kAllFound, PlayMode::Sync);
    ui.Panel9->hide();

    ui.Label2->setText(Overview::kWonCaption);
    QFont font = ui.Label2->font();
    font.setPixelSize(kWonCaptionPixels);
    ui.Label2->setFont(font);
    // The heading may be on show (the overview closing turns back and opens
    // again): sized for "Suchen:", it would cut "Gewonnen" off until the
    // opening ends.
    ui.Label2->adjustSize();
    ctx_.announcing = false;
    resumePlay(ctx_);
    ctx_.overview->showWon();
    moveCoverToFoundPage(slot);
    return Outcome::Won;
}

bool FoundBook::waitForMessages(int generation) {
    return ctx_.pumpMessagesStillPlaying(generation);
}

FoundBook::Outcome FoundBook::leftMeanwhile() {
    // The door has stopped play and shown the menu; nothing more of the left
    // game is drawn, and its popup goes.
    ctx_.announcing = false;
    ctx_.ui.Panel9->hide();
    return Outcome::GameLeft;
}

void FoundBook::moveCoverToFoundPage(int slot) {
    ctx_.guarded(notice::kImageLookupFailed, [&] {
        const QString name = asset::overviewCoverName(slot);
        QWidget& cover = require(ctx_.control(name), name);
        cover.move(cover.pos() + QPoint(Overview::kFoundPageShift, 0));
    });
}

void FoundBook::hideFromComputers(int slot) {
    ctx_.guarded(notice::kImageLookupFailed, [&] {
        const QString name = asset::bookButtonName(slot);
        require(ctx_.control(name), name).hide();
    });
}

}  // namespace folianto
