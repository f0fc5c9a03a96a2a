#include "support/UnguardedFailures.h"

#include <gtest/gtest.h>

#include "support/HeadlessSession.h"

namespace folianto::test {

void checkUnguardedFailures(const HeadlessSession& session) {
    const HandlerBoundary& boundary = session.platform.boundary;
    if (session.unguardedFailureExpected()) {
        if (boundary.unguardedFailures() == 0)
            ADD_FAILURE() << "the test expected a handler to fail outside its guarded steps, and none did";
    } else if (boundary.unguardedFailures() != 0) {
        ADD_FAILURE() << boundary.unguardedFailures()
                      << " handler(s) failed outside their guarded steps (the game caught it and went on); the last: "
                      << boundary.lastUnguardedFailure().toStdString();
    }
}

void checkEverySessionAsItEnds() {
    HeadlessSession::whenEnding = checkUnguardedFailures;
}

}  // namespace folianto::test
