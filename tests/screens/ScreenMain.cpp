// The screen tests: the game started as the program starts it on one screen
// (Qt's offscreen platform, its screen's size given by the test's
// configuration), so at the scale the program chooses for that screen.

#include <QGuiApplication>

#include "app/Form1.h"
#include "platform/controls/DisplayScale.h"
#include "support/TestProgram.h"

int main(int argc, char** argv) {
    return folianto::test::runTestProgram(
        argc, argv, [] { folianto::fillScreen(*QGuiApplication::primaryScreen(), folianto::Form1::kSize); });
}
