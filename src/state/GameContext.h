#pragma once
#include <QString>
#include <functional>

#include "assets/SpriteLists.h"
#include "state/GameState.h"
#include "state/GameView.h"
#include "state/Timers.h"
#include "platform/DrawingSurface.h"
#include "platform/Platform.h"

namespace folianto {

class Setup;
class Hero;
class CtrlActions;
class FoundBook;
class SearchComputer;
class World;
class ScreenRefresh;
class Overview;
class Leaving;

// What every part of the game may touch: the game state, the view it tells
// what to show, the surface the library is drawn on, the timers, the
// platform services and the other parts. The game owns it; each part is
// built on it. It lies below the game's rules and its drawing, so both can
// reach it; what lies above them (the windows) it reaches only through the
// view.
struct GameContext {
    GameContext(Platform& p, GameView& v, Timers& t, DrawingSurface& s, const SpriteLists& sp)
        : platform(p), view(v), timers(t), surface(s), sprites(sp) {}

    GameState state;
    Platform& platform;
    GameView& view;
    Timers& timers;
    DrawingSurface& surface;
    const SpriteLists& sprites;

    // True from the end of a game's setup until it is left.
    bool running = false;
    // Changes whenever a game starts or is left, so a handler that let
    // messages run can tell whether its game is still the one running.
    int gameGeneration = 0;
    // Shows the error notice with a message.
    void showError(const NoticeText& message) { view.showNotice(message); }
    // Sets the game window's caption, where the game leaves traces of what
    // it is doing (developers read them).
    void setCaption(const QString& text) { view.setCaption(text); }
    // Runs one guarded step; on failure the notice shows `message`.
    bool guarded(const NoticeText& message, const std::function<void()>& step) {
        return platform.boundary.guarded(message, step);
    }
    // Lets waiting messages run, among them perhaps a click on the door, and
    // tells whether the game of `generation` is still the one playing.
    bool pumpMessagesStillPlaying(int generation);

    // Writes a swap into the developers' log of the worms' swaps: the worm,
    // what it carries now and what the shelf holds now.
    std::function<void(int worm, int wormBook, int shelfBook)> logSwap;

    Setup* setup = nullptr;
    Hero* hero = nullptr;
    CtrlActions* ctrlActions = nullptr;
    FoundBook* foundBook = nullptr;
    SearchComputer* searchComputer = nullptr;
    World* world = nullptr;
    ScreenRefresh* screenRefresh = nullptr;
    Overview* overview = nullptr;
    Leaving* leaving = nullptr;
};

}  // namespace folianto
