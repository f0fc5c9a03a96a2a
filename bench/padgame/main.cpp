// The game with a virtual game pad plugged in from its start, for measuring
// what an attached pad costs (bench/play-figures.sh ... pad): SDL then
// reads it as it reads a real pad. Not for players.

#include <cstdio>
#include <memory>

#include "app/Program.h"
#include "platform/services/GamePad.h"
#include "platform/standins/VirtualPad.h"

int main(int argc, char** argv) {
    using namespace folianto;
    std::unique_ptr<VirtualPad> pad;
    ProgramHooks hooks;
    hooks.beforePadsAreRead = [&] { pad = std::make_unique<VirtualPad>(); };
    hooks.afterPadsAreRead = [&](const GamePad& read) {
        std::fprintf(stderr, "Folianto: measuring with a virtual pad: %s\n",
                     read.attached() ? "attached" : pad->plugged() ? "not taken up" : pad->whyNot());
    };
    return runProgram(argc, argv, hooks);
}
