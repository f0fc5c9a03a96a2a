#include "game/Game.h"

#include "assets/AssetNames.h"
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
#include "platform/services/Platform.h"
#include "render/ScreenRefresh.h"
#include "render/World.h"
#include "state/GameArea.h"

namespace folianto {

// Every part of the rules, each made with the parts it calls.
struct Game::Parts {
    explicit Parts(GameContext& ctx)
        : world(ctx),
          monitor(ctx),
          overview(ctx),
          searchComputer(ctx, world),
          foundBook(ctx, overview),
          ctrlActions(ctx, world, foundBook, searchComputer),
          hero(ctx, world, ctrlActions),
          setup(ctx, world),
          bookworms(ctx, world, monitor),
          rat(ctx, world),
          libraryMap(ctx),
          screenRefresh(ctx, world),
          leaving(ctx, world, overview, searchComputer) {
        // The one call against the grain: a won game's overview, closed,
        // leaves the game through the door's routine.
        overview.whenWonGameCloses([this] { leaving.leave(); });
    }
    World world;
    Monitor monitor;
    Overview overview;
    SearchComputer searchComputer;
    FoundBook foundBook;
    CtrlActions ctrlActions;
    Hero hero;
    Setup setup;
    Bookworms bookworms;
    Rat rat;
    LibraryMap libraryMap;
    ScreenRefresh screenRefresh;
    Leaving leaving;
};

namespace {

// A map as the view's paint area starts: of its size, clear.
QImage blankMap(QSize size) {
    QImage map(size, QImage::Format_ARGB32_Premultiplied);
    map.fill(Qt::transparent);
    return map;
}

}  // namespace

Game::Game(Platform& platform, GameView& view, SpriteLists sprites, Drawing drawing)
    : timers_(platform.clock),
      sprites_(std::move(sprites)),
      ctx_(platform, view, timers_, surface_, sprites_, drawing == Drawing::Library),
      parts_(std::make_unique<Parts>(ctx_)) {
    if (ctx_.drawsLibrary)
        ctx_.maps = {blankMap(kMinimapSize), blankMap(kLibraryMapSize), blankMap(kSearchMapSize)};
    bind(timers_.initializierung, "initializierungTimer", &Game::setupTick);
    bind(timers_.bewegung, "bewegungTimer", &Game::heroTick);
    bind(timers_.Timer2, "Timer2Timer", &Game::refreshTick);
    bind(timers_.Timer3, "Timer3Timer", &Game::adversariesTick);
    bind(timers_.Timer1, "Timer1Timer", &Game::overviewTick);
    setStartValues();
}

Game::~Game() = default;

World& Game::world() { return parts_->world; }
ScreenRefresh& Game::screenRefresh() { return parts_->screenRefresh; }

void Game::setStartValues() {
    GameState& s = ctx_.state;
    s.ratSpeed = 10;
    // Four columns 53 pixels apart, three rows 74 apart, row by row.
    for (int k = 1; k <= kWantedCount; ++k) s.slotPos[k] = QPoint(81 + 53 * ((k - 1) % 4), 162 + 74 * ((k - 1) / 4));
}

void Game::bind(Timer& timer, const char* name, void (Game::*handler)()) {
    timer.onTick([this, name, handler] { ctx_.platform.boundary.run(name, [this, handler] { (this->*handler)(); }); });
}

// --- the timers ---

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

// --- what the player does ---

void Game::start(const Order&) {
    ctx_.view.showLoading();
    ctx_.state.loading = 1;
    timers_.initializierung.start();
}

void Game::end(const Order&) {
    if (ctx_.platform.exitProgram) ctx_.platform.exitProgram(0);
}

void Game::chooseDifficulty(const Order& order) {
    ctx_.state.ratSpeed = order.which;
}

void Game::stopLoading(const Order&) {
    GameState& s = ctx_.state;
    if (s.loading != 1) return;
    ctx_.platform.pointer.show();
    s.overviewShown = false;
    ctx_.view.setOverviewShown(false);
    ctx_.letMessagesRun(Pump::LoadingCutShort);
    ctx_.view.setRedBook(s.overviewShown ? asset::kBookOpen : asset::kBookClosed);
    ctx_.platform.pointer.show();
    ctx_.view.hideLoadingNote();
    s.loading = 0;
}

void Game::keyDown(const Order& order) {
    const ShiftState& held = order.shift;
    if (Monitor::isDeveloperKey(order.which, held.shift, held.alt, held.ctrl)) parts_->monitor.toggleControls();
    parts_->hero.keyDown(order.which, held);
}

void Game::toggleOverview(const Order&) { parts_->overview.toggle(); }
void Game::toggleLibraryMap(const Order&) { parts_->libraryMap.toggle(); }
void Game::leave(const Order&) { parts_->leaving.leave(); }
void Game::chooseBook(const Order& order) { parts_->searchComputer.chooseBook(order.which); }
void Game::refreshSearchMap(const Order&) { parts_->searchComputer.refreshMap(); }
void Game::powerButton(const Order&) { parts_->searchComputer.powerButton(); }
void Game::pressOnSearchMap(const Order&) { parts_->searchComputer.closeThroughMap(); }
void Game::refillMonitor(const Order&) { parts_->monitor.refill(); }
void Game::toggleMonitorPanel(const Order&) { parts_->monitor.togglePanel(); }

void Game::onTheProgramsScreens(const Order& order) {
    if (const auto& what = programsScreens_[std::size_t(order.command)]) what(order);
}

void Game::carryOutOnTheProgramsScreens(Command command, std::function<void(const Order&)> what) {
    programsScreens_[std::size_t(command)] = std::move(what);
}

}  // namespace folianto
