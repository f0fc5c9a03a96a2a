#include "game/PlayTimers.h"

#include "state/GameContext.h"

namespace folianto {

void startPlay(GameContext& ctx) {
    ctx.timers.bewegung.start();
    ctx.timers.Timer2.start();
    ctx.timers.Timer3.start();
}

void pausePlay(GameContext& ctx) {
    ctx.timers.bewegung.stop();
    ctx.timers.Timer2.stop();
    ctx.timers.Timer3.stop();
}

void holdFigures(GameContext& ctx) {
    ctx.timers.bewegung.stop();
    ctx.timers.Timer3.stop();
}

void resumePlay(GameContext& ctx) {
    if (!ctx.running) return;
    const GameState& s = ctx.state;
    const bool holdsAll = s.announcing || s.terminal.open || s.libraryMapShown;
    const bool holdsFigures = holdsAll || s.overviewShown;
    ctx.timers.bewegung.setEnabled(!holdsFigures);
    ctx.timers.Timer2.setEnabled(!holdsAll);
    ctx.timers.Timer3.setEnabled(!holdsFigures);
}

}  // namespace folianto
