#pragma once
#include <array>
#include <functional>
#include <optional>

#include "platform/services/PadReading.h"
#include "platform/services/Timer.h"

struct _SDL_GameController;

namespace folianto {

class Clock;
struct SdlPadLibrary;

// One game pad, read through SDL's game controllers on the game's clock.
// While no pad is attached it looks a few times a second whether one has
// been plugged in; while one is, it reads it every few milliseconds. A pad
// pulled out is let go, and another one still plugged in is taken up.
// Without SDL, or when SDL cannot read pads, it does nothing.
// What its buttons and axes mean as presses is PadReading's.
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
    bool take(int deviceIndex);
    void letGo();
    void takeAnyPlugged();
    void tell(PadEvent::Kind kind);

    const SdlPadLibrary* sdl_ = nullptr;
    Devices devices_;
    Timer timer_;
    _SDL_GameController* controller_ = nullptr;
    int instance_ = -1;
    bool reading_now_ = false;
    PadReading reading_;
    std::function<void(const PadEvent&)> onEvent_;
    std::function<void()> onRead_;
};

}  // namespace folianto
