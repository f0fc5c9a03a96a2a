#pragma once
#include "platform/services/KeyCodes.h"

namespace folianto {

// What a player did, whatever the input: a click, a key, a game pad or the
// autoplayer all say it with these words. Game::perform() carries each out
// under the name of the window's handler for it (see Commands.cpp, the one
// table of them).
enum class Command {
    Start,             // "Spielen" / "Neues Spiel": a new game
    Help,              // "Hilfe": the help screen
    Back,              // "zurück" above the help (`which` 0) or at its foot (1): back to the menu
    ScrollHelp,        // the help's scroll bar moved (to `which`)
    End,               // "Ende": the program ends
    Difficulty,        // a difficulty chosen: `which` is the rat's pace, 5, 10 or 15
    StopLoading,       // the window became active, or the title or book picture was clicked
    Key,               // a key went down: `which` is its key code, `shift` what was held
    ToggleBook,        // the red book (or the found book's popup)
    ToggleMap,         // the minimap: the library map
    Leave,             // the door
    ChooseBook,        // a terminal's book button: `which` is the wanted slot, 1 to 12
    RefreshSearchMap,  // the chosen book's picture at the terminal
    Power,             // the terminal's "Aus"
    PressSearchMap,    // a press on the terminal's map
    RefillMonitor,     // the monitor's "Button1"
    ToggleMonitor,     // the monitor's "Uberwache"
    // Reading aloud, on the program's screens:
    PointAtEntry,      // the pointer rests on a menu entry (`which`: 1 to 6, see Form1's entries), or the highlight came to it
    PointAtBook,       // ... on a wanted book's cover, at a terminal or in the overview (`which`: its slot)
    ReadHelp,          // the help's loudspeaker, or the space bar on the help
    // The settings page, on the program's screens:
    OpenSettings,      // the gear on the menu's right page
    CloseSettings,     // "zurück" on the settings page
    ChangeSetting,     // a setting (`which`, a Settings::Field) takes `value`
    HearSample,        // a volume's sample (`which`, a SoundGroup)
};
inline constexpr int kCommandCount = int(Command::HearSample) + 1;

struct Order {
    Command command;
    int which = 0;
    ShiftState shift{};
    int value = 0;

    // An arrow, Ctrl or any other key, with what was held.
    static Order key(int keyCode, ShiftState held) { return {Command::Key, keyCode, held}; }
};

// The name of the window's handler that carries the command out; the handler
// boundary reports it, and tools that watch the game see it.
const char* handlerName(Command command);

}  // namespace folianto
