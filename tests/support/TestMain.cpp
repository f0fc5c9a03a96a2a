// The test program: a QApplication on the headless platform (unless
// QT_QPA_PLATFORM names another, as when the window tests run on a Wayland
// compositor), then GoogleTest.

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>

#include "app/Startup.h"
#include "support/UnguardedFailures.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    folianto::test::checkEverySessionAsItEnds();
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    folianto::registerFontSubstitutions();
    return RUN_ALL_TESTS();
}
