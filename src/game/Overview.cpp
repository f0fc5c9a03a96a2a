#include "game/Overview.h"

#include "assets/AssetNames.h"
#include "state/GameContext.h"
#include "game/Notices.h"
#include <stdexcept>
#include "game/PlayTimers.h"

namespace folianto {

namespace {
constexpr int kOpenedStep = asset::kFrameCount + 1;  // the opening ends on this step

}  // namespace

void Overview::showRedBook(bool open) {
    // The two pictures of the red book are asset files; should one fail to
    // load, the notice says so and the overview still opens or closes.
    ctx_.guarded(notice::kImageOpenFailed, [&] { ctx_.view.setRedBook(open ? asset::kBookOpen : asset::kBookClosed); });
}

void Overview::toggle() {
    GameState& s = ctx_.state;
    if (s.overviewShown) {
        showRedBook(false);
        s.overviewStep = asset::kFrameCount;
        s.bookOpen = 0;
        ctx_.timers.Timer1.start();
    } else {
        holdFigures(ctx_);
        s.overviewShown = true;
        ctx_.view.setOverviewShown(true);
        showRedBook(true);
        s.bookOpen = 1;
        s.overviewStep = 0;
        ctx_.timers.Timer1.start();
    }
}

void Overview::showWon() {
    GameState& s = ctx_.state;
    if (!s.overviewShown) {
        toggle();  // the opening ends with the win sound
        return;
    }
    if (s.bookOpen == 0) {
        // Closing: turn back and open again from the frame it has reached.
        showRedBook(true);
        s.bookOpen = 1;
        return;
    }
    if (ctx_.timers.Timer1.enabled()) return;  // opening: its end plays the win sound
    openingEnd();                              // open already: show "Gewonnen" and play the sound now
}

void Overview::tick() {
    GameState& s = ctx_.state;
    if (s.bookOpen == 0) {
        if (--s.overviewStep == 0) {
            closingEnd();
            return;
        }
    } else {
        if (++s.overviewStep == kOpenedStep) {
            openingEnd();
            return;
        }
    }
    drawFrame(s.overviewStep);
}

void Overview::drawFrame(int frame) {
    // The frames exist from the title on; a missing one is reported and the
    // animation goes on.
    ctx_.guarded(notice::kFrameMissing, [&] { ctx_.view.showOverviewFrame(frame); });
}

void Overview::eachCover(bool shown) {
    for (int i = 1; i <= kWantedCount; ++i)
        ctx_.guarded(notice::kImageLookupFailed, [&] { ctx_.view.setCoverShown(i, shown); });
}

void Overview::openingEnd() {
    GameState& s = ctx_.state;
    ctx_.timers.Timer1.stop();
    s.overviewStep = 0;
    eachCover(true);
    s.headingsShown = true;
    ctx_.view.setHeadingsShown(true);
    if (s.won) ctx_.platform.sound.play(asset::wonSound(), PlayMode::Async, SoundGroup::Speech);
    holdFigures(ctx_);
}

void Overview::hideAll() {
    GameState& s = ctx_.state;
    ctx_.timers.Timer1.stop();
    s.overviewStep = 0;
    s.overviewShown = false;
    ctx_.view.setOverviewShown(false);
    eachCover(false);
    s.headingsShown = false;
    ctx_.view.setHeadingsShown(false);
    showRedBook(false);
}

void Overview::closingEnd() {
    GameState& s = ctx_.state;
    hideAll();
    if (s.won) {
        if (!leaveWonGame_)
            throw std::logic_error("the overview of a won game closed, and nothing leaves the game: "
                                   "the game's parts were not assembled");
        leaveWonGame_();
        return;
    }
    ctx_.platform.random.reseedFromClock();
    // The shelves go straight onto the window where the view shows them; the
    // next refresh paints the library view over them.
    QImage& surface = ctx_.surface.image();
    for (int i = 1; i <= kShelfCount; ++i)
        ctx_.sprites.ImageList2.draw(surface, kShelfFrame, s.shelfX[i] - s.viewLeft, s.shelfY[i] - s.viewTop);
    ctx_.surface.markChanged(surface.rect());
    resumePlay(ctx_);
}

void Overview::closeAtOnce() {
    ctx_.state.bookOpen = 0;
    hideAll();
}

}  // namespace folianto
