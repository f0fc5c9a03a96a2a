#include "game/SearchComputer.h"

#include "assets/AssetNames.h"
#include "game/Contact.h"
#include "state/GameContext.h"
#include "game/Notices.h"
#include "game/PlayTimers.h"
#include "render/SearchMap.h"
#include "render/World.h"

namespace folianto {

namespace {
constexpr int kUsable = 1;
constexpr int kDrawRange = 1000;   // a computer answers on a draw below half of it
constexpr int kAnswersBelow = 500;
}  // namespace

bool SearchComputer::check() {
    GameState& s = ctx_.state;
    for (int i = 1; i <= kComputerCount; ++i) {
        if (!touchesShelfOrComputer(s.heroX, s.heroY, s.computerX[i], s.computerY[i])) continue;
        if (s.computerOn[i] != kUsable) continue;
        if (ctx_.platform.random.next(kDrawRange) >= kAnswersBelow) {
            ctx_.platform.sound.play(asset::kComputerNo, PlayMode::Async);
            continue;
        }
        ctx_.platform.sound.play(asset::kComputerYes, PlayMode::Async);
        openTerminal(i);
        return true;
    }
    return false;
}

void SearchComputer::openTerminal(int computer) {
    GameState& s = ctx_.state;
    GameView& view = ctx_.view;
    s.activeComputer = computer;
    // With the chip and the screwdriver the hero can mend the computer as
    // he goes, so only then does a use cost nothing.
    if (!(s.haveChip && s.haveDriver)) {
        ++s.computerOn[computer];
        world_.redrawComputer(computer);  // its screen goes dark
    }
    s.terminal.open = true;
    view.setTerminalShown(true);
    view.setBookChoiceShown(true);
    showOuterPanels(true, notice::kPanelSearchFailed);
    pausePlay(ctx_);
}

void SearchComputer::showOuterPanels(bool show, const char* lookupFailure) {
    for (int i = 2; i <= kComputerCount; ++i)
        ctx_.guarded(lookupFailure, [&] { ctx_.view.setOuterPanelShown(i, show); });
}

void SearchComputer::chooseBook(int slot) {
    GameState& s = ctx_.state;
    GameView& view = ctx_.view;
    const int book = s.drawnBook(slot);
    choiceAt_ = ctx_.platform.clock.nowMs();
    s.terminal.mapShown = true;
    view.setSearchMapShown(true);
    ctx_.guarded(notice::kImageOpenFailed, [&] { view.setChosenCover(book); });
    view.setBookChoiceShown(false);
    // The chosen book shows at the left and "Lade.." in the middle while the
    // map is built.
    const int generation = ctx_.gameGeneration;
    const int closings = closings_;
    if (!ctx_.letMessagesRunStillPlaying(Pump::TerminalChoiceHidden, generation)) return;
    // "Aus" (or the map) was clicked meanwhile: the terminal is closed, and a
    // map built now would hide "Aus" in the next terminal.
    if (closings_ != closings) return;
    s.terminal.chosenBook = book;
    buildMap(book, asset::kComputerSearch);
    // A press queued while the map was built comes now: it is still part of
    // the choosing.
    choiceAt_ = ctx_.platform.clock.nowMs();
}

bool SearchComputer::withinChoice() const {
    return choiceAt_ && ctx_.platform.clock.nowMs() - *choiceAt_ < ctx_.platform.doubleClickIntervalMs();
}

void SearchComputer::refreshMap() {
    // Before a choice there is no map to refresh: the picture still carries
    // an old choice, and marking its shelves would lock the power button.
    if (!ctx_.state.terminal.mapShown) return;
    buildMap(ctx_.state.terminal.chosenBook, QString());
}

void SearchComputer::buildMap(int book, const QString& sound) {
    GameState& s = ctx_.state;
    if (!s.worldLive) return;
    ctx_.platform.sound.play(sound, PlayMode::Async);
    s.terminal.powerLocked = true;  // from now on the power button does nothing
    ctx_.view.setPowerButtonShown(false);
    std::vector<QPoint> marked;
    for (int i = 1; i <= kShelfCount; ++i)
        if (s.shelfBook[i] == book) marked.emplace_back(s.shelfX[i], s.shelfY[i]);
    if (ctx_.maps.searchMap.isNull()) return;
    drawSearchMap(ctx_.maps.searchMap, *s.worldLive, marked, ctx_.sprites.ImageList2, kShelfMarkFrame);
    ctx_.view.showMap(MapCanvas::SearchMap, ctx_.maps.searchMap);
}

void SearchComputer::powerButton() {
    GameState& s = ctx_.state;
    if (s.terminal.powerLocked) return;
    const int computer = s.activeComputer;
    if (computer >= 1 && computer <= kComputerCount) {
        s.computerOn[computer] = kUsable;
        world_.redrawComputer(computer);  // lit again, in both worlds
    }
    closeTerminal(notice::kPanelFindFailed);
}

void SearchComputer::closeThroughMap() {
    // Children double-click: the second press of a double click on a book
    // lands on the map that the first click brought up. It, and any press
    // that follows the choice as closely, does not close the terminal. (The
    // map reports a double click's second press apart, so it never comes
    // here at all.)
    if (withinChoice()) return;
    // A use counted at opening stays counted.
    closeTerminal(notice::kPanelSearchFailed);
    const int generation = ctx_.gameGeneration;
    if (!ctx_.letMessagesRunStillPlaying(Pump::TerminalClosed, generation)) return;
    world_.drawMinimap();
}

void SearchComputer::closeTerminal(const char* lookupFailure) {
    ++closings_;
    ctx_.state.terminal.open = false;
    ctx_.view.setTerminalShown(false);
    resetInside();
    showOuterPanels(false, lookupFailure);
    resumePlay(ctx_);
}

void SearchComputer::resetInside() {
    GameState::Terminal& terminal = ctx_.state.terminal;
    GameView& view = ctx_.view;
    terminal.powerLocked = false;
    view.setPowerButtonShown(true);
    terminal.mapShown = false;
    view.setSearchMapShown(false);
    ctx_.guarded(notice::kImageOpenFailed, [&] { view.clearChosenCover(); });
    view.setBookChoiceShown(true);
}

}  // namespace folianto
