// The screen tests: the game started as the program starts it on one screen
// (Qt's offscreen platform, its screen's size given by the test's
// configuration), so at the scale the program chooses for that screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QStyleFactory>

#include "app/Form1.h"
#include "app/Startup.h"
#include "platform/DisplayScale.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    folianto::registerFontSubstitutions();
    folianto::fillScreen(*QGuiApplication::primaryScreen(), folianto::Form1::kSize);
    return RUN_ALL_TESTS();
}
