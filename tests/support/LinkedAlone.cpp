// A program of one layer of the game alone (tests/CMakeLists.txt): that it
// links is the test. It is never run; run, it does nothing but answer --help.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::printf("Usage: %s\nOne layer of the game linked alone, with every file of it: that it links is the\n"
                    "check (a call into a layer above fails the build). Run, it does nothing.\n",
                    argv[0]);
        return 0;
    }
    if (argc > 1) {
        std::fprintf(stderr, "%s: unknown %s %s (it takes none but --help)\n", argv[0],
                     argv[1][0] == '-' ? "option" : "argument", argv[1]);
        return 2;
    }
    return 0;
}
