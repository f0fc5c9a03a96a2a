// The test program of the suite.

#include "support/TestProgram.h"

int main(int argc, char** argv) {
    return folianto::test::runTestProgram(
        argc, argv,
        "The game's test suite: its rules, its windows and pictures, its sounds and its files,\n"
        "played headless on a virtual clock (Qt's offscreen platform unless QT_QPA_PLATFORM\n"
        "names another).");
}
