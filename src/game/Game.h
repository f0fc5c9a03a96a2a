#pragma once
#include <array>
#include <functional>
#include <memory>

#include "assets/SpriteLists.h"
#include "game/Command.h"
#include "platform/services/DrawingSurface.h"
#include "state/GameContext.h"
#include "state/GameTimers.h"

namespace folianto {

struct Platform;
class GameView;
class World;
class ScreenRefresh;

// One game of Folianto without its windows: the game state, its five timers,
// the surface the library is drawn on, the sprites, and every part of the
// rules, speaking to the screen only through a GameView. Made, it is ready
// to play: its timers are bound to their handlers and the program's start
// values are set. The game window holds one and hands it what the player
// does; a view that draws nothing lets the same rules play headless.
//
// Everything the player does comes in through perform(); the timers call
// their handlers through the platform's handler boundary, under the names
// the window's handlers have.
class Game {
public:
    // Whether the library is drawn at all. A game that draws nothing keeps
    // its world bitmaps and maps empty and plays by the same rules.
    enum class Drawing { Library, Nothing };

    Game(Platform& platform, GameView& view, SpriteLists sprites, Drawing drawing = Drawing::Library);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Carries out what the player did, through the handler boundary, under
    // the name of the window's handler for it. A command the program's own
    // screens carry out (the help) goes to what the program gave for it, and
    // does nothing where it gave none (a game without windows has no help).
    void perform(const Order& order);
    // What carries out `command` on the program's own screens.
    void carryOutOnTheProgramsScreens(Command command, std::function<void(const Order&)> what);

    GameContext& context() { return ctx_; }
    const GameContext& context() const { return ctx_; }
    GameState& state() { return ctx_.state; }
    GameTimers& timers() { return timers_; }
    DrawingSurface& surface() { return surface_; }
    const SpriteLists& sprites() const { return sprites_; }
    // The world bitmaps and the screen refresh, for the benchmarks and the
    // tests that arrange a library by hand.
    World& world();
    ScreenRefresh& screenRefresh();

    // --- the timers' handlers ---
    void setupTick();        // initializierung
    void heroTick();         // bewegung
    void refreshTick();      // Timer2
    void adversariesTick();  // Timer3
    void overviewTick();     // Timer1

private:
    friend struct CommandRoutes;
    // --- what the player does (see Commands.cpp) ---
    void start(const Order&);
    void end(const Order&);
    void chooseDifficulty(const Order& order);
    void stopLoading(const Order&);
    void keyDown(const Order& order);
    void toggleOverview(const Order&);
    void toggleLibraryMap(const Order&);
    void leave(const Order&);
    void chooseBook(const Order& order);
    void refreshSearchMap(const Order&);
    void powerButton(const Order&);
    void pressOnSearchMap(const Order&);
    void refillMonitor(const Order&);
    void toggleMonitorPanel(const Order&);
    void onTheProgramsScreens(const Order& order);

    void setStartValues();
    void bind(Timer& timer, const char* name, void (Game::*handler)());

    GameTimers timers_;
    DrawingSurface surface_;
    SpriteLists sprites_;
    GameContext ctx_;
    struct Parts;
    std::unique_ptr<Parts> parts_;
    std::array<std::function<void(const Order&)>, kCommandCount> programsScreens_;
};

}  // namespace folianto
