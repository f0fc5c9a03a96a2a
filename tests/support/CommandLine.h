#pragma once
// What a test program says to its command line, besides GoogleTest's flags
// and Qt's own options: --help tells what the program is before
// GoogleTest's list of flags, and whatever both left that starts with a dash
// is refused, so a mistyped flag cannot pass for a run of every test.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace folianto::test {

inline const char* programName(char** argv) {
    const char* slash = std::strrchr(argv[0], '/');
    return slash ? slash + 1 : argv[0];
}

// On --help: prints the program's usage and `what` it tests, then lets
// GoogleTest print its flags; true when it was asked. Call it before Qt is
// started.
inline bool answeredHelp(int& argc, char** argv, const char* what) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") != 0) continue;
        std::printf("Usage: %s [GoogleTest's flags] [Qt's options, such as -platform NAME]\n%s\n\n",
                    programName(argv), what);
        std::fflush(stdout);
        ::testing::InitGoogleTest(&argc, argv);
        return true;
    }
    return false;
}

// Once GoogleTest and Qt have taken their own: an argument left with a dash
// is unknown. Tells the first on stderr and returns true.
inline bool refusedUnknownOption(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] != '-') continue;
        std::fprintf(stderr, "%s: unknown option %s (--help lists the flags)\n", programName(argv), argv[i]);
        return true;
    }
    return false;
}

}  // namespace folianto::test
