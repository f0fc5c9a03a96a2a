#pragma once
#include <array>
#include <functional>
#include <optional>

namespace folianto {

// The controls of a common game pad, in SDL's game-controller layout: the
// four face buttons by where they sit (South is A on one pad, Cross on
// another). Up, Down, Left and Right come from the D-pad and from the left
// stick alike; a trigger counts as pressed once it is pulled halfway.
enum class PadInput {
    South, East, West, North, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    Up, Down, Left, Right, LeftTrigger, RightTrigger,
};
inline constexpr int kPadInputCount = int(PadInput::RightTrigger) + 1;

struct PadEvent {
    enum class Kind { Pressed, Released, Attached, Detached };
    Kind kind;
    PadInput input = PadInput::South;  // for Pressed and Released
};

// The pad's analogue controls.
enum class PadAxis { LeftX, LeftY, LeftTrigger, RightTrigger };

// What a pad's buttons and axes mean as presses: a plain reading of the
// values a pad reports, with no device behind it. A button is pressed and
// released as it goes down and up. The left stick counts as a direction once
// pushed past a dead zone, the nearest of the four; a new direction is
// pressed when the stick turns to it, and holding it there presses nothing
// more. A trigger counts once pulled halfway. Both let go only once well back
// from where they counted, so a hand's tremble at the edge presses nothing.
// A direction held on the D-pad and on the stick is released only when
// neither holds it.
class PadReading {
public:
    // How far a stick or a trigger must go to count (of 32767), and how far
    // back it must come to count no more.
    static constexpr int kPushed = 12000;
    static constexpr int kLetGo = 8000;

    // Told of each press and release, in the order they happen.
    std::function<void(const PadEvent&)> told;

    void button(PadInput input, bool down);
    // An axis's new value: -32768..32767 for the stick (y grows downwards),
    // 0..32767 for a trigger.
    void axis(PadAxis axis, int value);
    // Nothing held any more, without telling (the pad went away).
    void forget();

    bool held(PadInput input) const;

private:
    void stickMoved();
    void setHeld(PadInput input, bool down);
    void tell(PadEvent::Kind kind, PadInput input);

    std::array<bool, kPadInputCount> held_{};
    int stickX_ = 0, stickY_ = 0;
    std::optional<PadInput> stick_;  // the direction the stick points to, past the dead zone
    std::array<bool, 4> dpad_{};     // Up, Down, Left, Right held on the D-pad
};

}  // namespace folianto
