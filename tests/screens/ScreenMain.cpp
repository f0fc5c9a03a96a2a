// The screen tests: the game started as the program starts it on one screen
// (Qt's offscreen platform, its screen's size given by the test's
// configuration), so at the scale the program chooses for that screen.

#include <QGuiApplication>

#include "app/Form1.h"
#include "platform/controls/DisplayScale.h"
#include "support/TestProgram.h"

int main(int argc, char** argv) {
    return folianto::test::runTestProgram(
        argc, argv,
        "The game started as the program starts it, on the one screen Qt's offscreen\n"
        "platform is given (QT_QPA_PLATFORM=offscreen:configfile=FILE names its size).",
        [] { folianto::fillScreen(*QGuiApplication::primaryScreen(), folianto::Form1::kSize); });
}
