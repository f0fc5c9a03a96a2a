// Folianto: Pello searches a library for twelve wanted books.

#include "app/Program.h"

int main(int argc, char** argv) {
    return folianto::runProgram(argc, argv);
}
