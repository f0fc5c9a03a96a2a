#include "NullHands.h"

#include "game/Game.h"
#include "platform/KeyCodes.h"

namespace folianto::autoplay {

namespace {
// The difficulty buttons' rat speeds, easiest first.
constexpr int kRatSpeeds[] = {5, 10, 15};
}  // namespace

NullHands::NullHands() {
    null_.noticeShown = [this](const QString& message) {
        if (noticeShown) noticeShown(message);
    };
}

void NullHands::run(const char* handler, const std::function<void()>& body) {
    null_.platform.boundary.run(handler, body);
}

bool NullHands::menuShown() { return !game().running && !game().state.loading; }

bool NullHands::canClick(Click what, int which) {
    const GameContext& ctx = game();
    const GameState& s = ctx.state;
    switch (what) {
    case Click::Start:
    case Click::Level: return menuShown();
    case Click::Help:
    case Click::HelpBackTop:
    case Click::HelpBackFoot: return false;  // the help is the window's alone
    case Click::RedBook:
    case Click::Door:
    case Click::Minimap: return ctx.running;
    case Click::PowerButton: return ctx.running && s.terminal.open;
    case Click::SearchMap: return ctx.running && s.terminal.open && s.terminal.mapShown;
    case Click::BookButton:
        return ctx.running && s.terminal.open && !s.terminal.mapShown && which >= 1 && which <= kWantedCount &&
               s.bookOffered[which];
    }
    return false;
}

void NullHands::click(Click what, int which) {
    Game& g = null_.game;
    switch (what) {
    case Click::Start: return run("Label7Click", [&] { g.beginLoading(); });
    case Click::Level:
        return run("RadioButton2Click", [&] { g.state().ratSpeed = kRatSpeeds[std::clamp(which, 1, 3) - 1]; });
    case Click::Help:
    case Click::HelpBackTop:
    case Click::HelpBackFoot: return;
    case Click::RedBook: return run("Image13Click", [&] { g.toggleOverview(); });
    case Click::Door: return run("Image14Click", [&] { g.leave(); });
    case Click::Minimap: return run("PaintBox1Click", [&] { g.toggleLibraryMap(); });
    case Click::PowerButton: return run("Shape3MouseDown", [&] { g.powerButton(); });
    case Click::SearchMap: return run("suchfilmMouseDown", [&] { g.pressOnSearchMap(); });
    case Click::BookButton: return run("s1Click", [&] { g.chooseBook(which); });
    }
}

void NullHands::keyToGame(int classicKey, Qt::KeyboardModifiers modifiers) {
    run("FormKeyDown", [&] { null_.game.keyDown(classicKey, shiftStateOf(classicKey, modifiers)); });
}

}  // namespace folianto::autoplay
