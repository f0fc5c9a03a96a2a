#include "game/Game.h"

#include "devtools/Monitor.h"
#include "game/AdversaryRules.h"
#include "game/Bookworms.h"
#include "game/CtrlActions.h"
#include "game/FoundBook.h"
#include "game/Hero.h"
#include "game/LibraryMap.h"
#include "game/Leaving.h"
#include "game/Overview.h"
#include "game/Rat.h"
#include "game/SearchComputer.h"
#include "game/Setup.h"
#include "platform/Platform.h"
#include "render/ScreenRefresh.h"
#include "render/World.h"

namespace folianto {

struct Game::Parts {
    explicit Parts(GameContext& ctx)
        : setup(ctx), hero(ctx), ctrlActions(ctx), foundBook(ctx), searchComputer(ctx), bookworms(ctx), rat(ctx),
          libraryMap(ctx), world(ctx), screenRefresh(ctx), overview(ctx), leaving(ctx), monitor(ctx) {
        ctx.logSwap = [this](int worm, int wormBook, int shelfBook) { monitor.logSwap(worm, wormBook, shelfBook); };
        ctx.setup = &setup;
        ctx.hero = &hero;
        ctx.ctrlActions = &ctrlActions;
        ctx.foundBook = &foundBook;
        ctx.searchComputer = &searchComputer;
        ctx.world = &world;
        ctx.screenRefresh = &screenRefresh;
        ctx.overview = &overview;
        ctx.leaving = &leaving;
    }
    Setup setup;
    Hero hero;
    CtrlActions ctrlActions;
    FoundBook foundBook;
    SearchComputer searchComputer;
    Bookworms bookworms;
    Rat rat;
    LibraryMap libraryMap;
    World world;
    ScreenRefresh screenRefresh;
    Overview overview;
    Leaving leaving;
    Monitor monitor;
};

Game::Game(Platform& platform, GameView& view)
    : timers_(platform.clock),
      ctx_(platform, view, timers_, surface_, sprites_),
      parts_(std::make_unique<Parts>(ctx_)) {}

Game::~Game() = default;

void Game::setStartValues() {
    GameState& s = ctx_.state;
    s.ratSpeed = 10;
    // Four columns 53 pixels apart, three rows 74 apart, row by row.
    for (int k = 1; k <= kWantedCount; ++k) s.slotPos[k] = QPoint(81 + 53 * ((k - 1) % 4), 162 + 74 * ((k - 1) / 4));
}

void Game::bind(Timer& timer, const char* name, void (Game::*handler)()) {
    timer.onTick([this, name, handler] { ctx_.platform.boundary.run(name, [this, handler] { (this->*handler)(); }); });
}

void Game::connectTimers() {
    bind(timers_.initializierung, "initializierungTimer", &Game::setupTick);
    bind(timers_.bewegung, "bewegungTimer", &Game::heroTick);
    bind(timers_.Timer2, "Timer2Timer", &Game::refreshTick);
    bind(timers_.Timer3, "Timer3Timer", &Game::adversariesTick);
    bind(timers_.Timer1, "Timer1Timer", &Game::overviewTick);
}

void Game::setupTick() { parts_->setup.run(); }
void Game::heroTick() { parts_->hero.tick(); }

void Game::refreshTick() {
    if (!parts_->screenRefresh.tick()) return;
    Random& random = ctx_.platform.random;
    keepWantedBooksFindable(ctx_.state, [&random](int n) { return random.next(n); });
}

void Game::adversariesTick() {
    parts_->bookworms.step(1);
    parts_->bookworms.step(2);
    parts_->rat.step();
}

void Game::overviewTick() { parts_->overview.tick(); }

void Game::keyDown(int key, ShiftState shift) {
    if (Monitor::isDeveloperKey(key, shift.shift, shift.alt, shift.ctrl)) parts_->monitor.toggleControls();
    parts_->hero.keyDown(key, shift);
}

void Game::beginLoading() {
    ctx_.state.loading = 1;
    timers_.initializierung.start();
}

void Game::toggleOverview() { parts_->overview.toggle(); }
void Game::leave() { parts_->leaving.leave(); }
void Game::toggleLibraryMap() { parts_->libraryMap.toggle(); }
void Game::chooseBook(int slot) { parts_->searchComputer.chooseBook(slot); }
void Game::refreshSearchMap() { parts_->searchComputer.refreshMap(); }
void Game::powerButton() { parts_->searchComputer.powerButton(); }
void Game::pressOnSearchMap() { parts_->searchComputer.closeThroughMap(); }
void Game::refillMonitor() { parts_->monitor.refill(); }
void Game::toggleMonitorPanel() { parts_->monitor.togglePanel(); }

}  // namespace folianto
