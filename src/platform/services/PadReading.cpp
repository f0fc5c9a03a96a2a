#include "platform/services/PadReading.h"

#include <cstdlib>

namespace folianto {

namespace {

// The stick turns from one direction to another only once the new one is
// clearly nearer (by a quarter), not on a wobble about the diagonal.
constexpr int kTurnNumerator = 5, kTurnDenominator = 4;

int directionIndex(PadInput d) { return int(d) - int(PadInput::Up); }
bool isDirection(PadInput input) { return input >= PadInput::Up && input <= PadInput::Right; }

// How far the stick at (x, y) points towards `d`; y grows downwards.
int along(PadInput d, int x, int y) {
    switch (d) {
    case PadInput::Up: return -y;
    case PadInput::Down: return y;
    case PadInput::Left: return -x;
    default: return x;
    }
}

PadInput nearest(int x, int y) {
    if (std::abs(x) >= std::abs(y)) return x < 0 ? PadInput::Left : PadInput::Right;
    return y < 0 ? PadInput::Up : PadInput::Down;
}

}  // namespace

bool PadReading::held(PadInput input) const {
    if (isDirection(input)) return dpad_[directionIndex(input)] || stick_ == input;
    return held_[int(input)];
}

void PadReading::forget() {
    held_ = {};
    dpad_ = {};
    stick_.reset();
    stickX_ = stickY_ = 0;
}

void PadReading::button(PadInput input, bool down) {
    if (isDirection(input)) {
        bool& dpad = dpad_[directionIndex(input)];
        if (dpad == down) return;
        dpad = down;
        if (down)
            tell(PadEvent::Kind::Pressed, input);
        else if (!held(input))
            tell(PadEvent::Kind::Released, input);
        return;
    }
    setHeld(input, down);
}

void PadReading::axis(PadAxis axis, int value) {
    switch (axis) {
    case PadAxis::LeftX:
        stickX_ = value;
        stickMoved();
        break;
    case PadAxis::LeftY:
        stickY_ = value;
        stickMoved();
        break;
    case PadAxis::LeftTrigger:
    case PadAxis::RightTrigger: {
        const PadInput trigger = axis == PadAxis::LeftTrigger ? PadInput::LeftTrigger : PadInput::RightTrigger;
        if (value >= kPushed)
            setHeld(trigger, true);
        else if (value < kLetGo)
            setHeld(trigger, false);
        break;
    }
    }
}

void PadReading::stickMoved() {
    const PadInput near = nearest(stickX_, stickY_);
    const int nearBy = along(near, stickX_, stickY_);
    std::optional<PadInput> now = stick_;
    if (!stick_) {
        if (nearBy >= kPushed) now = near;
    } else if (near != *stick_ && nearBy >= kPushed &&
               nearBy * kTurnDenominator > along(*stick_, stickX_, stickY_) * kTurnNumerator) {
        now = near;
    } else if (along(*stick_, stickX_, stickY_) < kLetGo) {
        now.reset();
    }
    if (now == stick_) return;
    const std::optional<PadInput> before = stick_;
    stick_ = now;
    if (before && !held(*before)) tell(PadEvent::Kind::Released, *before);
    if (now) tell(PadEvent::Kind::Pressed, *now);
}

void PadReading::setHeld(PadInput input, bool down) {
    bool& slot = held_[int(input)];
    if (slot == down) return;
    slot = down;
    tell(down ? PadEvent::Kind::Pressed : PadEvent::Kind::Released, input);
}

void PadReading::tell(PadEvent::Kind kind, PadInput input) {
    if (told) told(PadEvent{kind, input});
}

}  // namespace folianto
