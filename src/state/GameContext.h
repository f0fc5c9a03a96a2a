#pragma once
#include <QString>
#include <functional>

#include "assets/SpriteLists.h"
#include "state/GameState.h"
#include "state/Timers.h"
#include "platform/DrawingSurface.h"
#include "platform/Platform.h"

class QWidget;
namespace Ui {
class Form1;
}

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

// What every part of the game may touch: the game state, the game window's
// controls and surface, its timers, the platform services and the other
// parts. The game window owns it; each part is built on it. It lies below
// the game's rules and its drawing, so both can reach it; what lies above
// them (the menu) it reaches through callbacks.
struct GameContext {
    GameContext(Platform& p, Ui::Form1& u, QWidget& w, Timers& t, DrawingSurface& s, const SpriteLists& sp)
        : platform(p), ui(u), window(w), timers(t), surface(s), sprites(sp) {}

    GameState state;
    Platform& platform;
    Ui::Form1& ui;
    QWidget& window;
    Timers& timers;
    DrawingSurface& surface;
    const SpriteLists& sprites;

    // True from the end of a game's setup until it is left.
    bool running = false;
    // Changes whenever a game starts or is left, so a handler that let
    // messages run can tell whether its game is still the one running.
    int gameGeneration = 0;
    // True while a found book is being announced: play is held meanwhile.
    bool announcing = false;

    // The game window's control of that name (any letter case), or nullptr.
    QWidget* control(const QString& name) const;
    // Shows the error notice with a message.
    void showError(const QString& message);
    // Sets the game window's caption, where the game leaves traces of what
    // it is doing (developers read them).
    void setCaption(const QString& text);
    // Runs one guarded step; on failure the notice shows `message`.
    bool guarded(const QString& message, const std::function<void()>& step) {
        return platform.boundary.guarded(message, step);
    }
    // Lets waiting messages run, among them perhaps a click on the door, and
    // tells whether the game of `generation` is still the one playing.
    bool pumpMessagesStillPlaying(int generation);

    // Draws the main menu anew (its pictures and entries), when a game is left.
    std::function<void()> repaintMenu;
    // Writes a line into the developers' log of the worms' swaps.
    std::function<void(const QString&)> logSwap;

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
