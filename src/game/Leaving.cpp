#include "game/Leaving.h"

#include "state/GameContext.h"
#include "game/Overview.h"
#include "game/PlayTimers.h"
#include "game/SearchComputer.h"
#include "render/World.h"

namespace folianto {

void Leaving::leave() {
    GameState& s = ctx_.state;
    GameTimers& t = ctx_.timers;
    const bool terminalWasOpen = s.terminal.open;

    s.terminal.open = false;
    s.libraryMapShown = false;
    ctx_.view.hidePlay();
    t.Timer1.stop();
    pausePlay(ctx_);

    // The next game starts with a closed book and a terminal as fresh as
    // after its own closing.
    if (s.overviewShown) overview_.closeAtOnce();
    if (terminalWasOpen) searchComputer_.resetInside();

    // The developers' monitor goes with the game's other panels.
    s.monitorPanelShown = false;

    ctx_.running = false;
    const int generation = ++ctx_.gameGeneration;
    ctx_.letMessagesRun(Pump::LeavingPlayStopped);
    // A second leaving (or a new game) that ran meanwhile has done the rest.
    if (ctx_.gameGeneration != generation) return;

    world_.releaseLive();
    ctx_.surface.image().fill(Qt::black);
    ctx_.surface.markChanged(ctx_.surface.image().rect());
    ctx_.view.repaintNow();

    ctx_.view.showMenu();
    ctx_.letMessagesRun(Pump::LeavingMenuShown);
    if (ctx_.gameGeneration != generation) return;

    ctx_.view.offerNewGame();
}

}  // namespace folianto
