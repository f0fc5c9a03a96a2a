#pragma once
#include <QString>
#include <optional>

namespace folianto {
struct GameContext;
}

namespace folianto::autoplay {

// What must hold of a running game after every handler: the wanted list,
// the covers and book buttons agreeing with it, every figure inside the
// library, and play held exactly while something is shown over it. Returns
// what is broken, if anything.
std::optional<QString> brokenRule(const GameContext& ctx);

// What must hold right after a cycle tick of the refresh: every wanted book
// not found yet is in a shelf or with a worm.
std::optional<QString> missingWantedBook(const GameContext& ctx);

}  // namespace folianto::autoplay
