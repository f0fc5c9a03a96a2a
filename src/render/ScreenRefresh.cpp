#include "render/ScreenRefresh.h"

#include "state/GameContext.h"
#include "platform/Canvas.h"
#include "render/World.h"

namespace folianto {

bool ScreenRefresh::tick() {
    GameState& s = ctx_.state;
    if (!s.worldLive) return false;  // no game: nothing to show

    copyViewport();

    if (++s.redrawTicks < kTicksPerCycle) return false;
    s.redrawTicks = 0;
    if (++s.redrawCycles == kCyclesPerRepaint) {
        s.redrawCycles = 0;
        ctx_.world->repaint();
    }
    ctx_.world->drawComputers();
    ctx_.world->drawMinimap();
    return true;
}

void ScreenRefresh::copyViewport() {
    const GameState& s = ctx_.state;
    // The part of the window above the control bar, which reaches 3 pixels
    // below the window's bottom edge.
    const QSize area = ctx_.view.areaSize();
    const int width = area.width();
    const int height = area.height() - ctx_.view.controlBarHeight() + 3;
    const QRect view(0, 0, width, height);
    // Made when the window is painted: a window not painted until the next
    // tick needs only that tick's copy.
    ctx_.surface.copyLater(view.topLeft(), s.worldLive, QRect(s.viewLeft, s.viewTop, width, height));
    ctx_.surface.markChanged(view);
}

}  // namespace folianto
