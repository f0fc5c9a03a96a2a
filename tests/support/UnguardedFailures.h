#pragma once
// Every test on a HeadlessSession fails when one of the game's handlers
// failed outside its guarded steps during it: the game catches such a
// failure, shows it on its notice and goes on, so no other check would see
// it. A test that means to make a handler fail so says
// s.expectUnguardedFailure() and then fails if none did.

namespace folianto::test {

class HeadlessSession;

// Adds a test failure when the session's count of unguarded failures is not
// what its test expects.
void checkUnguardedFailures(const HeadlessSession& session);

// Makes every session check itself so as it ends (the test program's main).
void checkEverySessionAsItEnds();

}  // namespace folianto::test
