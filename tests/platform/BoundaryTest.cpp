// The handler boundary: guarded steps report and go on; other failures end
// only their handler.

#include <gtest/gtest.h>

#include <QStringList>
#include <stdexcept>

#include "platform/Faults.h"
#include "platform/HandlerBoundary.h"

using namespace folianto;

TEST(HandlerBoundary, AFailedGuardedStepShowsItsMessageAndTheHandlerGoesOn) {
    QStringList notices;
    HandlerBoundary boundary([&](const QString& m) { notices << m; });
    QStringList steps;
    boundary.run("h", [&] {
        steps << "one";
        EXPECT_FALSE(boundary.guarded("Fehler beim Image öffnen", [&] { throw LoadFault("buch7.bmp"); }));
        steps << "two";
        EXPECT_TRUE(boundary.guarded("Fehler beim Image suchen", [&] { steps << "guarded"; }));
        steps << "three";
    });
    EXPECT_EQ(steps, (QStringList{"one", "two", "guarded", "three"}));
    EXPECT_EQ(notices, QStringList{"Fehler beim Image öffnen"});
    EXPECT_EQ(boundary.unguardedFailures(), 0);
}

TEST(HandlerBoundary, AFailureOutsideGuardsEndsThatHandlerOnlyAndIsReported) {
    QStringList notices;
    HandlerBoundary boundary([&](const QString& m) { notices << m; });
    int after = 0;
    boundary.run("first", [&] {
        throw std::out_of_range("table index 53 outside 1..52");
        ++after;
    });
    boundary.run("second", [&] { ++after; });
    boundary.run("third", [&] { throw 42; });
    EXPECT_EQ(after, 1);
    EXPECT_EQ(boundary.unguardedFailures(), 2);
    EXPECT_EQ(notices, (QStringList{"table index 53 outside 1..52", "Unbekannter Fehler"}));
}
