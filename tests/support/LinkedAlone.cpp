// A program of one layer of the game alone (tests/CMakeLists.txt): that it
// links is the test. It is never run.
int main() {
    return 0;
}
