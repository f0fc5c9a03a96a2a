#pragma once
#include <QString>
#include <array>
#include <optional>

namespace folianto {
struct GameContext;
struct GameState;
}  // namespace folianto

namespace folianto::autoplay {

// What must hold of a running game after every handler, read from its state
// alone: the wanted list, the covers and book buttons agreeing with it, won
// exactly when all twelve are found, the hero's velocity one of his paces, every figure
// inside the library, and play held exactly while something is shown over
// it. Returns what is broken, if anything.
std::optional<QString> brokenRule(const GameContext& ctx);

// The rules of how one handler may change the game, checked against the
// game as the handler before left it:
//   - the hero moves only in his own tick, by his velocity, held inside
//     0..1950 and 0..1850;
//   - a found book becomes wanted again only in a tick of the adversaries
//     in which the rat, where it stood, caught the hero where he was drawn,
//     and one book at most;
//   - every wanted book not found yet stands in a shelf or is carried by a
//     worm; only a book the rat took back while no shelf was empty may be
//     nowhere, and only until the next tick in which missing books are put
//     back (the first refresh tick of a game and every 50th after it).
class StepRules {
public:
    std::optional<QString> afterHandler(const char* name, const GameContext& ctx);

    // How often a book the rat took back stood nowhere until it was put back.
    int booksPutBack() const { return booksPutBack_; }

private:
    void remember(const GameContext& ctx);

    bool watching_ = false;  // a game is running and was seen after a handler
    int generation_ = -1;
    int heroX_ = 0, heroY_ = 0, heroDX_ = 0, heroDY_ = 0;
    int heroOldX_ = 0, heroOldY_ = 0, ratX_ = 0, ratY_ = 0;
    std::array<int, 13> wanted_{};   // slots 1..12
    std::array<bool, 13> excused_{}; // taken back by the rat into no shelf
    long long refreshTicks_ = 0;     // of this game
    int booksPutBack_ = 0;
};

// What Ctrl pressed by the hero where he stands must find: for each wanted
// slot not found yet, the first shelf under him holding its book (the
// hero's 68 x 68 box overlapping the shelf's 130 x 100 box shrunk by 3
// pixels on each side), or 0.
struct CtrlExpectation {
    std::array<int, 13> shelfOf{};
    std::array<int, 13> wantedBefore{};
};
CtrlExpectation expectFinds(const GameState& s);

// After that Ctrl: every such book found and its shelf emptied, and no
// other book found. (A Ctrl that left the game is not judged.)
std::optional<QString> ctrlBroken(const CtrlExpectation& expected, const GameState& after);

}  // namespace folianto::autoplay
