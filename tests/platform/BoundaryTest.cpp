// The handler boundary: guarded steps report and go on; other failures end
// only their handler.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QStringList>
#include <stdexcept>

#include "platform/services/Faults.h"
#include "platform/services/HandlerBoundary.h"
#include "support/HeadlessSession.h"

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
    EXPECT_EQ(boundary.lastUnguardedFailure(), "third: Unbekannter Fehler");
}

// The game swallows such a failure, so the tests watch for it: a test on a
// session fails when a handler failed unguarded during it, unless it said
// it expects one, and then it fails when none came.
namespace {
void failUnguarded(test::HeadlessSession& s) {
    s.platform.boundary.run("Timer2Timer", [] { throw std::out_of_range("table index 53 outside 1..52"); });
}
}  // namespace

TEST(UnguardedFailures, FailTheTestOfTheirSession) {
    EXPECT_NONFATAL_FAILURE(
        {
            test::HeadlessSession s;
            failUnguarded(s);
        },
        "the last: Timer2Timer: table index 53 outside 1..52");
}

TEST(UnguardedFailures, ExpectedOneMustCome) {
    EXPECT_NONFATAL_FAILURE(
        {
            test::HeadlessSession s;
            s.expectUnguardedFailure();
        },
        "expected a handler to fail outside its guarded steps, and none did");
    test::HeadlessSession s;
    s.expectUnguardedFailure();
    failUnguarded(s);
}
