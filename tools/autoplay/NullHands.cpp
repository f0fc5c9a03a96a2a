#include "NullHands.h"

#include "game/Game.h"
#include "platform/KeyCodes.h"

namespace folianto::autoplay {

namespace {
// The difficulty buttons' rat speeds, easiest first.
constexpr int kRatSpeeds[] = {5, 10, 15};
}  // namespace

NullHands::NullHands() : game_(std::make_unique<Game>(platform_, view_)) {
    // Re-seeded from the virtual clock, as in the headless session, so that a
    // seed replays a run.
    platform_.random.setSeedSource([this] { return quint64(clock_.nowMs()) * 7919u + 17u; });
    platform_.random.reseedFromClock();
    view_.noticeShown = [this](const QString& message) {
        if (noticeShown) noticeShown(message);
    };
    platform_.boundary.setNotice([this](const QString& message) { view_.showNotice(message); });
    game_->connectTimers();
    game_->sprites() = SpriteLists::load();
    // As the game window starts: the rat at its middle speed, the covers'
    // homes in four columns and three rows.
    GameState& s = game_->state();
    s.ratSpeed = 10;
    for (int k = 1; k <= kWantedCount; ++k) s.slotPos[k] = QPoint(81 + 53 * ((k - 1) % 4), 162 + 74 * ((k - 1) / 4));
}

NullHands::~NullHands() { platform_.boundary.setNotice({}); }

const GameContext& NullHands::game() { return game_->context(); }

void NullHands::run(const char* handler, const std::function<void()>& body) { platform_.boundary.run(handler, body); }

void NullHands::reachMenu() {
    // There is no title: the menu is there at once. Its loader would tick
    // with nothing to load.
    game_->timers().Timer5.stop();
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
    Game& g = *game_;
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
    run("FormKeyDown", [&] { game_->keyDown(classicKey, shiftStateOf(classicKey, modifiers)); });
}

}  // namespace folianto::autoplay
