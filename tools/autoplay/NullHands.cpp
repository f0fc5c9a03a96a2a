#include "NullHands.h"

#include "game/Game.h"
#include "platform/services/KeyCodes.h"

namespace folianto::autoplay {

NullHands::NullHands() {
    null_.noticeShown = [this](const QString& message) {
        if (noticeShown) noticeShown(message);
    };
}

bool NullHands::menuShown() { return !game().running && !game().state.loading; }

bool NullHands::canGive(const Order& order) {
    const GameContext& ctx = game();
    const GameState& s = ctx.state;
    switch (order.command) {
    case Command::Start:
    case Command::Difficulty: return menuShown();
    case Command::Help:
    case Command::Back: return false;  // the help is the window's alone
    case Command::ToggleBook:
    case Command::Leave:
    case Command::ToggleMap: return ctx.running;
    case Command::Power: return ctx.running && s.terminal.open;
    case Command::PressSearchMap: return ctx.running && s.terminal.open && s.terminal.mapShown;
    case Command::ChooseBook:
        return ctx.running && s.terminal.open && !s.terminal.mapShown && order.which >= 1 &&
               order.which <= kWantedCount && s.bookOffered[order.which];
    default: return false;
    }
}

void NullHands::give(const Order& order) { null_.game.perform(order); }

void NullHands::keyToGame(int classicKey, Qt::KeyboardModifiers modifiers) {
    null_.game.perform(Order::key(classicKey, shiftStateOf(classicKey, modifiers)));
}

}  // namespace folianto::autoplay
