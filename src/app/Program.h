#pragma once
#include <functional>

namespace folianto {

class GamePad;

// What a program built on the game may add to its start; the game itself
// adds nothing. (The benchmarks' game plugs a virtual pad in here, to
// measure what an attached pad costs.)
struct ProgramHooks {
    // Once the window shows, right before the game pads are first looked for.
    std::function<void()> beforePadsAreRead;
    // Right after.
    std::function<void(const GamePad&)> afterPadsAreRead;
};

// The game, from its command line to its end: options, settings, language,
// the windows, the title and the game; returns the program's exit code.
int runProgram(int argc, char** argv, const ProgramHooks& hooks = {});

}  // namespace folianto
