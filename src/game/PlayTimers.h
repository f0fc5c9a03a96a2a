#pragma once

namespace folianto {

struct GameContext;

// The three timers of play: the hero (bewegung), the screen refresh (Timer2)
// and the adversaries (Timer3). What is shown over the library holds some of
// them: the book overview holds the hero and the adversaries (the view behind
// it stays live), while a search terminal, the library map and a found-book
// announcement hold all three.

// Starts all three afresh, as a game begins.
void startPlay(GameContext& ctx);

// Stops all three.
void pausePlay(GameContext& ctx);

// Stops the hero and the adversaries, as the book overview does while the
// view behind it stays live.
void holdFigures(GameContext& ctx);

// Runs each of the three unless something shown holds it. Whoever closes an
// overlay calls this, so play goes on exactly as far as the overlays still
// shown allow, whatever order they were opened and closed in.
void resumePlay(GameContext& ctx);

}  // namespace folianto
