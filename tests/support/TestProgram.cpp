#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>

#include "app/Startup.h"
#include "support/CommandLine.h"
#include "support/HeadlessSession.h"
#include "support/UnguardedFailures.h"

namespace folianto::test {

int runTestProgram(int argc, char** argv, const char* what, const std::function<void()>& beforeTests) {
    if (answeredHelp(argc, argv, what)) return 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    checkEverySessionAsItEnds();
    QApplication app(argc, argv);
    if (refusedUnknownOption(argc, argv)) return 2;
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    registerFontSubstitutions({test::generatedRunFolder()});
    if (beforeTests) beforeTests();
    return RUN_ALL_TESTS();
}

}  // namespace folianto::test
