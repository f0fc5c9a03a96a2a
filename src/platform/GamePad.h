#pragma once
#include <array>
#include <functional>
#include <optional>

#include "platform/Timer.h"

struct _SDL_GameController;

namespace folianto {

class Clock;
struct SdlPadLibrary;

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

// One game pad, read through SDL's game controllers on the game's clock.
// While no pad is attached it looks a few times a second whether one has
// been plugged in; while one is, it reads it every few milliseconds. A pad
// pulled out is let go, and another one still plugged in is taken up.
// Without SDL, or when SDL cannot read pads, it does nothing.
//
// The left stick counts as a direction once pushed past a dead zone: the
// nearest of the four. A new direction is pressed when the stick turns to
// it; holding it there presses nothing more.
class GamePad {
public:
    // Which pads it takes: any, or only SDL's virtual ones (so that tests
    // are not disturbed by a real pad on the machine).
    enum class Devices { Any, VirtualOnly };
    static constexpr int kIdleIntervalMs = 250;  // no pad: look for one this often
    static constexpr int kReadIntervalMs = 16;   // a pad attached: read it this often

    explicit GamePad(Clock& clock, Devices devices = Devices::Any);
    ~GamePad();
    GamePad(const GamePad&) = delete;
    GamePad& operator=(const GamePad&) = delete;

    // Starts SDL's game controllers and takes up a pad already plugged in.
    // Quiet when SDL is missing; one line on stderr when it cannot read pads.
    void start();
    // True once started with SDL reading pads.
    bool running() const { return sdl_ != nullptr; }
    bool attached() const { return controller_ != nullptr; }

    // Told of every press and release, in the order they happened, and of a
    // pad taken up or let go.
    void onEvent(std::function<void(const PadEvent&)> handler) { onEvent_ = std::move(handler); }
    // Told after each reading, once its events have been told.
    void onRead(std::function<void()> handler) { onRead_ = std::move(handler); }

    // Whether a control is held down now.
    bool held(PadInput input) const;

    const Timer& readTimer() const { return timer_; }

private:
    void read();
    void handleButton(int button, bool down);
    void handleAxis(int axis, int value);
    void stickMoved();
    bool take(int deviceIndex);
    void letGo();
    void takeAnyPlugged();
    void setHeld(PadInput input, bool down);
    void tell(PadEvent::Kind kind, PadInput input = PadInput::South);

    const SdlPadLibrary* sdl_ = nullptr;
    Devices devices_;
    Timer timer_;
    _SDL_GameController* controller_ = nullptr;
    int instance_ = -1;
    bool reading_ = false;
    std::array<bool, kPadInputCount> held_{};
    int stickX_ = 0, stickY_ = 0;
    std::optional<PadInput> stick_;  // the direction the stick points to, past the dead zone
    std::array<bool, 4> dpad_{};     // Up, Down, Left, Right held on the D-pad
    std::function<void(const PadEvent&)> onEvent_;
    std::function<void()> onRead_;
};

}  // namespace folianto
