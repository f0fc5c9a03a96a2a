// The test program of the game's rules alone: linked with the rules and the
// platform's services, without Qt Widgets and without the windows.

#include <QGuiApplication>
#include <gtest/gtest.h>

#include "support/CommandLine.h"

int main(int argc, char** argv) {
    using namespace folianto::test;
    if (answeredHelp(argc, argv,
                     "The game's rules alone, with a view that draws nothing: linked without Qt Widgets\n"
                     "and without the windows."))
        return 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    if (refusedUnknownOption(argc, argv)) return 2;
    return RUN_ALL_TESTS();
}
