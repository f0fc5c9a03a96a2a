#include "devtools/Monitor.h"

#include "platform/KeyCodes.h"
#include "platform/ListBox.h"
#include "state/GameContext.h"
#include "ui_Form1.h"

namespace folianto {

bool Monitor::isDeveloperKey(int key, bool shift, bool alt, bool ctrl) {
    return shift && alt && ctrl && key == key::U;
}

void Monitor::toggleControls() {
    // Each flips on its own.
    ctx_.ui.Edit1->setVisible(ctx_.ui.Edit1->isHidden());
    ctx_.ui.Button2->setVisible(ctx_.ui.Button2->isHidden());
}

void Monitor::togglePanel() {
    ctx_.ui.Panel6->setVisible(ctx_.ui.Panel6->isHidden());
}

void Monitor::refill() {
    const GameState& s = ctx_.state;
    Ui::Form1& ui = ctx_.ui;
    ui.ListBox4->clear();
    ui.ListBox5->clear();
    ui.ListBox7->clear();
    QStringList wanted, shelves, worms;
    for (int k = 1; k <= kWantedCount; ++k)
        if (s.wanted[k] != kFound) wanted << QString::number(s.wantedBook(k));
    for (int i = 1; i <= kShelfCount; ++i) shelves << QString::number(s.shelfBook[i]);
    for (int w = 1; w <= 2; ++w) worms << QString::number(s.wormBook[w]);
    ui.ListBox7->appendLines(wanted);
    ui.ListBox4->appendLines(shelves);
    ui.ListBox5->appendLines(worms);
}

void Monitor::logSwap(const QString& line) {
    ctx_.ui.ListBox6->appendLine(line);
}

}  // namespace folianto
