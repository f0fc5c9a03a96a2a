// The test program of the suite.

#include "support/TestProgram.h"

int main(int argc, char** argv) {
    return folianto::test::runTestProgram(argc, argv);
}
