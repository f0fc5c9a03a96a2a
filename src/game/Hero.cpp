#include "game/Hero.h"

#include <algorithm>

#include "game/CtrlActions.h"
#include "state/GameArea.h"
#include "state/GameContext.h"
#include "render/World.h"

namespace folianto {

namespace {
// Pixels per hero tick.
constexpr int kWalk = 5;
constexpr int kRun = 20;     // with Shift
constexpr int kStroll = 10;  // with Alt, which wins over Shift

// Facing, and the hero's frame in ImageList4 is facing + 1.
constexpr int kFacingDown = 0, kFacingLeft = 1, kFacingRight = 2, kFacingUp = 3;

bool slow(int v) { return v >= -kWalk && v <= kWalk; }
}  // namespace

void Hero::keyDown(int key, ShiftState shift) {
    GameState& s = ctx_.state;

    // A key without Shift and Alt stops the hero, except Ctrl.
    if (!shift.shift && !shift.alt && key != key::Ctrl) {
        s.heroDX = 0;
        s.heroDY = 0;
    }

    bool endedEarly = false;
    if (key == key::Ctrl) {
        // Looking about needs a game to look into.
        if (ctx_.running) endedEarly = ctrlActions_.run();
    } else if (key >= key::Left && key <= key::Down) {
        arrow(key, shift);
    }
    if (endedEarly) return;

    // Shift turns a walk into a run, also when Shift itself goes down.
    if (shift.shift && slow(s.heroDX) && slow(s.heroDY)) {
        s.heroDX *= 4;
        s.heroDY *= 4;
    }
}

void Hero::arrow(int key, ShiftState shift) {
    GameState& s = ctx_.state;
    const int speed = shift.alt ? kStroll : shift.shift ? kRun : kWalk;
    switch (key) {
    case key::Left:
        s.heroDX = -speed;
        s.heroFrame = kFacingLeft;
        break;
    case key::Up:
        s.heroDY = -speed;
        s.heroFrame = kFacingUp;
        break;
    case key::Right:
        s.heroDX = speed;
        s.heroFrame = kFacingRight;
        break;
    case key::Down:
        s.heroDY = speed;
        s.heroFrame = kFacingDown;
        break;
    default:
        break;
    }
}

void Hero::tick() {
    GameState& s = ctx_.state;
    if (!s.worldLive || !s.worldClean) return;  // no game to walk in

    setCamera();
    world_.figureStep(s.heroUnder, kSize, s.heroX, s.heroY, s.heroOldX, s.heroOldY,
                           ctx_.sprites.ImageList4, s.heroFrame + 1);

    s.heroX = std::clamp(s.heroX + s.heroDX, 0, kMaxX);
    s.heroY = std::clamp(s.heroY + s.heroDY, 0, kMaxY);
}

void Hero::setCamera() {
    GameState& s = ctx_.state;
    const int width = kAreaSize.width();
    const int height = kAreaSize.height();
    // The hero stands right of the middle and low in the view; the limits use
    // the window's full height, not only the part above the control bar.
    s.viewLeft = s.heroX - width / 2;
    s.viewTop = s.heroY - (height / 2 + 50);
    s.viewLeft = std::max(s.viewLeft, 0);
    s.viewTop = std::max(s.viewTop, 0);
    s.viewLeft = std::min(s.viewLeft, kWorldSize - width);
    s.viewTop = std::min(s.viewTop, kWorldSize - height);
}

}  // namespace folianto
