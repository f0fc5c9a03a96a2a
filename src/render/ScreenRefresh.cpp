#include "render/ScreenRefresh.h"

#include "state/GameArea.h"
#include "state/GameContext.h"
#include "platform/services/Canvas.h"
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
        world_.repaint();
    }
    world_.drawComputers();
    world_.drawMinimap();
    return true;
}

void ScreenRefresh::copyViewport() {
    const GameState& s = ctx_.state;
    // The part of the window above the control bar. Made when the window is
    // painted: a window not painted until the next tick needs only that
    // tick's copy.
    const QRect view = kLibraryView;
    ctx_.surface.copyLater(view.topLeft(), s.worldLive, QRect(QPoint(s.viewLeft, s.viewTop), view.size()));
    ctx_.surface.markChanged(view);
}

}  // namespace folianto
