#pragma once
#include "platform/services/Timer.h"

namespace folianto {

// The game's five clocks, with their intervals and start states: the setup
// of a new game, and the four of play. The game binds each to its handler
// when it is made. (The title's three clocks are the title's own.)
struct GameTimers {
    explicit GameTimers(Clock& clock)
        : initializierung(clock, "initializierung", 500, false),
          bewegung(clock, "bewegung", 105, false),
          Timer2(clock, "Timer2", 100, false),
          Timer3(clock, "Timer3", 100, false),
          Timer1(clock, "Timer1", 200, false) {}

    Timer initializierung;  // new-game setup
    Timer bewegung;         // hero tick
    Timer Timer2;           // screen refresh
    Timer Timer3;           // bookworms and rat
    Timer Timer1;           // book overview animation
};

}  // namespace folianto
