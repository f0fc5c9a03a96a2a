#pragma once
#include <functional>

namespace folianto::test {

// A test program's main: a QApplication on the headless platform (unless
// QT_QPA_PLATFORM names another, as when the tests run on a Wayland
// compositor), every session checked as it ends, `beforeTests` (once the
// application is made), then GoogleTest. --help tells `what` the program
// tests; an option neither GoogleTest nor Qt knows ends it with exit code 2.
int runTestProgram(int argc, char** argv, const char* what, const std::function<void()>& beforeTests = {});

}  // namespace folianto::test
