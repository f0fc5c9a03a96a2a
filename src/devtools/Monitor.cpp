#include "devtools/Monitor.h"

#include "platform/services/KeyCodes.h"
#include "state/GameContext.h"

namespace folianto {

bool Monitor::isDeveloperKey(int key, bool shift, bool alt, bool ctrl) {
    return shift && alt && ctrl && key == key::U;
}

void Monitor::toggleControls() {
    // Each flips on its own.
    GameState& s = ctx_.state;
    s.monitorEditShown = !s.monitorEditShown;
    s.monitorButtonShown = !s.monitorButtonShown;
    ctx_.view.setDeveloperControlsShown(s.monitorEditShown, s.monitorButtonShown);
}

void Monitor::togglePanel() {
    GameState& s = ctx_.state;
    s.monitorPanelShown = !s.monitorPanelShown;
    ctx_.view.setMonitorPanelShown(s.monitorPanelShown);
}

void Monitor::refill() {
    const GameState& s = ctx_.state;
    QStringList wanted, shelves, worms;
    for (int k = 1; k <= kWantedCount; ++k)
        if (s.wanted[k] != kFound) wanted << QString::number(s.wantedBook(k));
    for (int i = 1; i <= kShelfCount; ++i) shelves << QString::number(s.shelfBook[i]);
    for (int w = 1; w <= 2; ++w) worms << QString::number(s.wormBook[w]);
    ctx_.view.showMonitorLists(wanted, shelves, worms);
}

void Monitor::logSwap(int worm, int wormBook, int shelfBook) {
    ctx_.view.logSwap(worm, wormBook, shelfBook);
}

}  // namespace folianto
