#include "game/Setup.h"

#include <QStringList>

#include "assets/AssetNames.h"
#include "state/GameContext.h"
#include "game/Notices.h"
#include "game/Placement.h"
#include "game/PlayTimers.h"
#include "game/TableDraw.h"
#include "render/World.h"

namespace folianto {

namespace {
constexpr int kWormStartX[] = {100, 1500};
constexpr int kWormStartY[] = {1500, 100};
}  // namespace

void Setup::run() {
    GameState& s = ctx_.state;
    ctx_.running = false;  // the game being set up is not played yet

    resetControlBar();
    placePanels();
    ctx_.platform.pointer.hide();
    ctx_.timers.initializierung.stop();
    placeFigures();
    placeCovers();
    ctx_.letMessagesRun(Pump::SetupCoversPlaced);

    // Keys may arrive in the pauses below; they find the hero at his start
    // and no live world yet, and only change his velocity.
    drawBookTable(s.bookNumbers, 500, BookTable::Stock);
    ctx_.letMessagesRun(Pump::SetupStockDrawn);
    drawBookTable(s.stockIndex, 250, BookTable::Shelved);
    ctx_.letMessagesRun(Pump::SetupShelvedDrawn);
    drawBookTable(s.wanted, 50, BookTable::Wanted);
    s.wantedCopy = s.wanted;
    ctx_.letMessagesRun(Pump::SetupWantedDrawn);

    loadCovers();
    buildLibrary();
    startPlay();

    world_.drawMinimap();
    s.redrawTicks = 1000;  // the first refresh tick of the game is a cycle tick
}

void Setup::resetControlBar() {
    GameState& s = ctx_.state;
    GameView& view = ctx_.view;
    ctx_.guarded(notice::kImageOpenFailed, [&] { view.setIndicator(Indicator::Chip, asset::kEmptyPicture); });
    ctx_.guarded(notice::kImageOpenFailed, [&] { view.setIndicator(Indicator::Screwdriver, asset::kEmptyPicture); });
    s.won = false;
    view.setHeading(Heading::Search);
    s.haveChip = 0;
    s.haveDriver = 0;
    ctx_.platform.random.reseedFromClock();
}

void Setup::placePanels() {
    ctx_.view.placeOverlays();
}

void Setup::placeFigures() {
    GameState& s = ctx_.state;
    Random& random = ctx_.platform.random;

    s.ratX = random.next(2000);
    s.ratY = random.next(1500);
    s.ratOldX = s.ratX;
    s.ratOldY = s.ratY;

    for (int w = 1; w <= 2; ++w) {
        s.wormX[w] = kWormStartX[w - 1];
        s.wormY[w] = kWormStartY[w - 1];
        s.wormOldX[w] = s.wormX[w];
        s.wormOldY[w] = s.wormY[w];
    }
    for (int w = 1; w <= 2; ++w) {
        s.wormGoalX[w] = random.next(1800) / 5 * 5;
        s.wormGoalY[w] = random.next(1800) / 5 * 5;
    }

    s.heroX = kHeroStartX;
    s.heroY = kHeroStartY;
    s.heroOldX = kHeroStartX;
    s.heroOldY = kHeroStartY;
}

void Setup::placeCovers() {
    GameState& s = ctx_.state;
    GameView& view = ctx_.view;
    for (int k = 1; k <= kWantedCount; ++k) {
        s.coverOnFoundPage[k] = false;
        ctx_.guarded(notice::kImageLookupFailed, [&] { view.placeCover(k, s.slotPos[k]); });
        s.bookOffered[k] = true;
        ctx_.guarded(notice::kImageLookupFailed, [&] { view.setBookOffered(k, true); });
    }
}

template <int N>
void Setup::drawBookTable(Table<int, N>& table, int n, BookTable record) {
    Random& random = ctx_.platform.random;
    random.reseedFromClock();
    const std::vector<int> values = drawTable(N, n, [&random](int range) { return random.next(range); });
    QStringList lines;
    lines.reserve(N);
    for (int i = 1; i <= N; ++i) {
        table[i] = values[std::size_t(i - 1)];
        lines << QString::number(table[i]);
    }
    ctx_.view.recordBookTable(record, lines);
}

void Setup::loadCovers() {
    const GameState& s = ctx_.state;
    GameView& view = ctx_.view;
    for (int k = 1; k <= kWantedCount; ++k) {
        const int book = s.wantedBook(k);
        // Both images show the same cover; a file that cannot be read fails
        // both loads. Each control is named in a notice of its own when
        // missing, and then again by each step that needed it.
        ctx_.guarded(notice::kImageLookupFailed, [&] { view.lookUpCover(k); });
        ctx_.guarded(notice::kImageOpenFailed, [&] { view.setCoverPicture(k, book); });
        ctx_.guarded(notice::kImageLookupFailed, [&] { view.lookUpBookButton(k); });
        ctx_.guarded(notice::kImageOpenFailed, [&] { view.setBookButtonPicture(k, book); });
        ctx_.guarded(notice::kUnknownFailure, [&] { view.markBookButton(k, book); });
    }
}

void Setup::buildLibrary() {
    GameState& s = ctx_.state;
    World& world = world_;
    Random& random = ctx_.platform.random;
    const auto draw = [&random](int range) { return random.next(range); };

    world.makeBitmaps();

    for (int i = 1; i <= kShelfPlaces; ++i) {
        const Position p = placeClearOfHero(draw, s.heroX, s.heroY);
        s.shelfX[i] = p.x;
        s.shelfY[i] = p.y;
        s.shelfBook[i] = i <= 50 ? s.bookNumbers[s.stockIndex[i]] : kEmptyShelf;
    }

    for (int i = 1; i <= kComputerCount; ++i) {
        const Position p = placeClearOfHero(draw, s.heroX, s.heroY);
        s.computerX[i] = p.x;
        s.computerY[i] = p.y;
        s.computerOn[i] = 1;
    }

    const Position chip = placeItem(draw);
    s.chipX[1] = chip.x;
    s.chipY[1] = chip.y;
    const Position driver = placeItem(draw);
    s.driverX = driver.x;
    s.driverY = driver.y;
    // Everything in its place, the library is drawn in one go.
    world.drawLibrary();
}

void Setup::startPlay() {
    folianto::startPlay(ctx_);
    ctx_.platform.pointer.show();
    ctx_.view.showPlay();
    ctx_.state.loading = 0;
    ctx_.running = true;
    ++ctx_.gameGeneration;
}

}  // namespace folianto
