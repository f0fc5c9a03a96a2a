#pragma once
#include <QString>
#include <functional>

#include "assets/SpriteLists.h"
#include "state/GameState.h"
#include "state/GameTimers.h"
#include "state/GameView.h"
#include "platform/services/DrawingSurface.h"
#include "platform/services/Platform.h"

namespace folianto {

// The places where a handler lets pending messages (input, due timers) run
// in its middle, as the game's rules and its screens want it: another handler
// may run there, and a line after the place may find the game changed. These
// are all of them; each goes through GameContext::letMessagesRun.
enum class Pump {
    // New-game setup, four times while it draws its tables: keys find the
    // hero at his start and no live world yet (the game is not running);
    // the loading display may be cut short (StopLoading).
    SetupCoversPlaced,
    SetupStockDrawn,
    SetupShelvedDrawn,
    SetupWantedDrawn,
    // A found book: play held before the announcement; the popup drawn
    // before its words (and before the last book's). The door may have left
    // the game meanwhile.
    FoundBookHeld,
    FoundBookPopupShown,
    // The library map shown or hidden, before it is drawn: the door may have
    // left the game.
    LibraryMapToggled,
    // A book chosen at a terminal, the choice hidden ("Lade.." shows) before
    // the map is built: the terminal may have been closed, or the game left.
    TerminalChoiceHidden,
    // The terminal closed through its map, before the minimap is drawn anew.
    TerminalClosed,
    // Leaving a game: after play stopped, and after the menu showed. Another
    // leaving or a new game may have run meanwhile.
    LeavingPlayStopped,
    LeavingMenuShown,
    // The program's screens: the loading display cut short, the help closed,
    // and the title's loader placing and showing the title.
    LoadingCutShort,
    HelpClosed,
    TitlePlaced,
    TitleShown,
};

// What every part of the game may touch: the game state, the view it tells
// what to show, the surface the library is drawn on, the timers, the sprites
// and the platform services. The game owns it; each part is built on it and
// on the parts it calls, which its constructor names. It lies below the
// game's rules and its drawing, so both can reach it; what lies above them
// (the windows) it reaches only through the view.
struct GameContext {
    GameContext(Platform& p, GameView& v, GameTimers& t, DrawingSurface& s, const SpriteLists& sp, bool library)
        : platform(p), view(v), timers(t), surface(s), sprites(sp), drawsLibrary(library) {}

    GameState state;
    Platform& platform;
    GameView& view;
    GameTimers& timers;
    DrawingSurface& surface;
    const SpriteLists& sprites;
    // Whether the library and the maps are drawn at all (see Game::Drawing).
    const bool drawsLibrary;
    // The maps the game draws and hands to the view to show; empty pictures
    // where the library is not drawn.
    struct Maps {
        QImage minimap, libraryMap, searchMap;
    } maps;

    // True from the end of a game's setup until it is left.
    bool running = false;
    // Changes whenever a game starts or is left, so a handler that let
    // messages run can tell whether its game is still the one running.
    int gameGeneration = 0;
    // Shows the error notice with a message.
    void showError(const NoticeText& message) { view.showNotice(message); }
    // Runs one guarded step; on failure the notice shows `message`.
    bool guarded(const NoticeText& message, const std::function<void()>& step) {
        return platform.boundary.guarded(message, step);
    }
    // Lets pending messages run at one of the places listed under Pump.
    void letMessagesRun(Pump where);
    // The same, for a handler working on the game of `generation`: whether
    // that game is still the one playing afterwards (the door may have been
    // clicked meanwhile).
    bool letMessagesRunStillPlaying(Pump where, int generation);
};

}  // namespace folianto
