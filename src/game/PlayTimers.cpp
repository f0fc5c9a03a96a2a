#include "game/PlayTimers.h"

#include "state/GameContext.h"
#include "ui_Form1.h"

namespace folianto {

namespace {
bool showing(const GameContext& ctx, const QWidget* overlay) {
    return overlay->isVisibleTo(&ctx.window);
}
}  // namespace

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
    const Ui::Form1& ui = ctx.ui;
    const bool holdsAll = ctx.announcing || showing(ctx, ui.comp) || showing(ctx, ui.comp4) ||
                          showing(ctx, ui.Panel5);
    const bool holdsFigures = holdsAll || showing(ctx, ui.Panel1);
    ctx.timers.bewegung.setEnabled(!holdsFigures);
    ctx.timers.Timer2.setEnabled(!holdsAll);
    ctx.timers.Timer3.setEnabled(!holdsFigures);
}

}  // namespace folianto
