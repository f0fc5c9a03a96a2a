#pragma once
#include "platform/Timer.h"

namespace folianto {

// The game window's eight clocks, with their intervals and start states.
struct Timers {
    explicit Timers(Clock& clock)
        : Timer5(clock, "Timer5", 1000, true),
          Timer4(clock, "Timer4", 2000, false),
          Timer6(clock, "Timer6", 100, false),
          initializierung(clock, "initializierung", 500, false),
          bewegung(clock, "bewegung", 105, false),
          Timer2(clock, "Timer2", 100, false),
          Timer3(clock, "Timer3", 100, false),
          Timer1(clock, "Timer1", 200, false) {}

    Timer Timer5;           // title loader, once
    Timer Timer4;           // title animation
    Timer Timer6;           // sliding sign
    Timer initializierung;  // new-game setup
    Timer bewegung;         // hero tick
    Timer Timer2;           // screen refresh
    Timer Timer3;           // bookworms and rat
    Timer Timer1;           // book overview animation
};

}  // namespace folianto
