#pragma once
#include <memory>

#include "assets/SpriteLists.h"
#include "platform/DrawingSurface.h"
#include "platform/KeyCodes.h"
#include "state/GameContext.h"
#include "state/Timers.h"

namespace folianto {

struct Platform;
class GameView;

// One game of Folianto without its windows: the game state, the eight
// timers, the surface the library is drawn on, the sprites, and every part
// of the rules, speaking to the screen only through a GameView. The game
// window holds one and hands it its events; a view that draws nothing lets
// the same rules play headless.
//
// The entry points below are the game's handlers. The timers of play call
// theirs through the platform's handler boundary, under the names the
// window's handlers have.
class Game {
public:
    Game(Platform& platform, GameView& view);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameContext& context() { return ctx_; }
    const GameContext& context() const { return ctx_; }
    GameState& state() { return ctx_.state; }
    Timers& timers() { return timers_; }
    DrawingSurface& surface() { return surface_; }
    SpriteLists& sprites() { return sprites_; }

    // The values the program starts with: the rat's middle speed, and the
    // home of each wanted book's cover in the overview.
    void setStartValues();

    // Binds the timers of play (setup, hero, refresh, adversaries, overview)
    // to their handlers.
    void connectTimers();

    // --- timers ---
    void setupTick();        // initializierung
    void heroTick();         // bewegung
    void refreshTick();      // Timer2
    void adversariesTick();  // Timer3
    void overviewTick();     // Timer1

    // --- the player ---
    // Every key-down of the game window, in the game's key codes.
    void keyDown(int key, ShiftState shift);
    // "Spielen" / "Neues Spiel" in the menu: a game is being set up.
    void beginLoading();
    void toggleOverview();             // the red book, or the found book's popup
    void leave();                      // the door
    void toggleLibraryMap();           // the minimap
    void chooseBook(int slot);         // a book button of the terminal
    void refreshSearchMap();           // the chosen book's picture
    void powerButton();                // "Aus"
    void pressOnSearchMap();           // the terminal's map
    void refillMonitor();              // the monitor's "Button1"
    void toggleMonitorPanel();         // "Uberwache"

private:
    void bind(Timer& timer, const char* name, void (Game::*handler)());

    Timers timers_;
    DrawingSurface surface_;
    SpriteLists sprites_;
    GameContext ctx_;
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace folianto
