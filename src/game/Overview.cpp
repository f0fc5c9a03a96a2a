#include "game/Overview.h"

#include "assets/AssetNames.h"
#include "state/GameContext.h"
#include "game/Notices.h"
#include "game/Leaving.h"
#include "game/PlayTimers.h"
#include "platform/ControlLookup.h"
#include "platform/Faults.h"
#include "platform/ImageControl.h"
#include "platform/Pictures.h"
#include "ui_Form1.h"

namespace folianto {

namespace {
constexpr int kOpenedStep = asset::kFrameCount + 1;  // the opening ends on this step

}  // namespace

void Overview::toggle() {
    Ui::Form1& ui = ctx_.ui;
    Timers& t = ctx_.timers;
    // The two pictures of the red book are asset files; should one fail to
    // load, the notice says so and the overview still opens or closes.
    if (ui.Panel1->isVisible()) {
        ctx_.guarded(notice::kImageOpenFailed, [&] { loadPicture(*ui.Image13, asset::kBookClosed); });
        t.Timer1.setTag(asset::kFrameCount);
        ctx_.state.bookOpen = 0;
        t.Timer1.start();
    } else {
        holdFigures(ctx_);
        ui.Panel1->show();
        ctx_.guarded(notice::kImageOpenFailed, [&] { loadPicture(*ui.Image13, asset::kBookOpen); });
        ctx_.state.bookOpen = 1;
        t.Timer1.setTag(0);
        t.Timer1.start();
    }
}

void Overview::showWon() {
    Ui::Form1& ui = ctx_.ui;
    Timer& timer = ctx_.timers.Timer1;
    if (ui.Panel1->isHidden()) {
        toggle();  // the opening ends with the win sound
        return;
    }
    if (ctx_.state.bookOpen == 0) {
        // Closing: turn back and open again from the frame it has reached.
        ctx_.guarded(notice::kImageOpenFailed, [&] { loadPicture(*ui.Image13, asset::kBookOpen); });
        ctx_.state.bookOpen = 1;
        return;
    }
    if (timer.enabled()) return;  // opening: its end plays the win sound
    openingEnd();                 // open already: show "Gewonnen" and play the sound now
}

void Overview::tick() {
    Timer& timer = ctx_.timers.Timer1;
    if (ctx_.state.bookOpen == 0) {
        timer.setTag(timer.tag() - 1);
        if (timer.tag() == 0) {
            closingEnd();
            return;
        }
    } else {
        timer.setTag(timer.tag() + 1);
        if (timer.tag() == kOpenedStep) {
            openingEnd();
            return;
        }
    }
    drawFrame(timer.tag());
}

void Overview::drawFrame(int frame) {
    // The frames exist from the title on; a missing one is reported and the
    // animation goes on.
    ctx_.guarded(notice::kFrameMissing, [&] {
        const QString name = asset::frameHolderName(frame);
        auto& holder = require(findControlAs<ImageControl>(ctx_.window, name), name);
        ctx_.ui.anifilm->drawPicture(holder.picture(), QPoint(1, 1));
    });
}

void Overview::eachCover(bool showAgain) {
    for (int i = 1; i <= kWantedCount; ++i) {
        ctx_.guarded(notice::kImageLookupFailed, [&] {
            const QString name = asset::overviewCoverName(i);
            QWidget& cover = require(ctx_.control(name), name);
            cover.hide();
            if (showAgain) cover.show();
        });
    }
}

void Overview::openingEnd() {
    Ui::Form1& ui = ctx_.ui;
    Timers& t = ctx_.timers;
    t.Timer1.stop();
    t.Timer1.setTag(0);
    eachCover(true);
    // The headings take the size of their captions, so that their ground
    // leaves the covers below them whole and "Gewonnen" shows in full.
    ui.Label2->adjustSize();
    ui.Label3->adjustSize();
    ui.Label2->show();
    ui.Label3->show();
    if (ui.Label2->text() == kWonCaption) ctx_.platform.sound.play(asset::kWonSound, PlayMode::Async);
    holdFigures(ctx_);
}

void Overview::showClosedBook() {
    ctx_.guarded(notice::kImageOpenFailed, [&] { loadPicture(*ctx_.ui.Image13, asset::kBookClosed); });
}

void Overview::closingEnd() {
    Ui::Form1& ui = ctx_.ui;
    Timers& t = ctx_.timers;
    GameState& s = ctx_.state;
    t.Timer1.stop();
    t.Timer1.setTag(0);
    ui.Panel1->hide();
    eachCover(false);
    ui.Label2->hide();
    ui.Label3->hide();
    showClosedBook();
    if (ui.Label2->text() == kWonCaption) {
        ctx_.leaving->leave();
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
    Ui::Form1& ui = ctx_.ui;
    Timer& timer = ctx_.timers.Timer1;
    timer.stop();
    timer.setTag(0);
    ctx_.state.bookOpen = 0;
    ui.Panel1->hide();
    eachCover(false);
    ui.Label2->hide();
    ui.Label3->hide();
    showClosedBook();
}

}  // namespace folianto
