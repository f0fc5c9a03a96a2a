#include "platform/GamePad.h"

#include <cstdio>
#include <cstdlib>

#include "platform/SdlPadLibrary.h"

namespace folianto {

namespace {

// How far a stick or a trigger must go to count (of 32767), and how far back
// it must come to count no more: the gap keeps a hand's tremble at the edge
// from pressing again and again.
constexpr int kPushed = 12000;
constexpr int kLetGo = 8000;
// The stick turns from one direction to another only once the new one is
// clearly nearer (by a quarter), not on a wobble about the diagonal.
constexpr int kTurnNumerator = 5, kTurnDenominator = 4;

constexpr int kDirectionCount = 4;
int directionIndex(PadInput d) { return int(d) - int(PadInput::Up); }
bool isDirection(PadInput input) { return input >= PadInput::Up && input <= PadInput::Right; }

// How far the stick at (x, y) points towards `d`; SDL's y grows downwards.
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

std::optional<PadInput> inputOfButton(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadInput::South;
    case SDL_CONTROLLER_BUTTON_B: return PadInput::East;
    case SDL_CONTROLLER_BUTTON_X: return PadInput::West;
    case SDL_CONTROLLER_BUTTON_Y: return PadInput::North;
    case SDL_CONTROLLER_BUTTON_BACK: return PadInput::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE: return PadInput::Guide;
    case SDL_CONTROLLER_BUTTON_START: return PadInput::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadInput::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadInput::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadInput::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadInput::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadInput::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadInput::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadInput::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadInput::Right;
    default: return std::nullopt;
    }
}

}  // namespace

GamePad::GamePad(Clock& clock, Devices devices)
    : devices_(devices), timer_(clock, QStringLiteral("GamePad"), kIdleIntervalMs, false) {
    timer_.onTick([this] { read(); });
}

GamePad::~GamePad() {
    timer_.stop();
    if (!sdl_) return;
    if (controller_) sdl_->GameControllerClose(controller_);
    sdl_->QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamePad::start() {
    if (sdl_) return;
    const SdlPadLibrary* sdl = sdlPadLibrary();
    if (!sdl) return;
    // SDL must never take SIGINT or SIGTERM from the program.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl->InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "Folianto: game pads cannot be read (%s)\n", sdl->GetError());
        return;
    }
    sdl_ = sdl;
    takeAnyPlugged();
    timer_.start();
}

bool GamePad::held(PadInput input) const {
    if (isDirection(input)) return dpad_[directionIndex(input)] || stick_ == input;
    return held_[int(input)];
}

void GamePad::read() {
    // A handler told of an event may let messages run, and this timer with
    // them; the reading under way finishes first.
    if (!sdl_ || reading_) return;
    reading_ = true;
    sdl_->PumpEvents();
    SDL_Event events[32];
    int count = 0;
    while ((count = sdl_->PeepEvents(events, 32, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION,
                                     SDL_CONTROLLERSENSORUPDATE)) > 0) {
        for (int i = 0; i < count; ++i) {
            const SDL_Event& e = events[i];
            switch (e.type) {
            case SDL_CONTROLLERDEVICEADDED:
                if (!controller_) take(e.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (controller_ && e.cdevice.which == instance_) {
                    letGo();
                    takeAnyPlugged();
                }
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (controller_ && e.cbutton.which == instance_)
                    handleButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            case SDL_CONTROLLERAXISMOTION:
                if (controller_ && e.caxis.which == instance_) handleAxis(e.caxis.axis, e.caxis.value);
                break;
            default:
                break;
            }
        }
    }
    // Nothing else of SDL's is wanted here (the joysticks' own events, the
    // audio devices coming and going): thrown away, so SDL's queue never
    // fills up.
    sdl_->FlushEvents(SDL_FIRSTEVENT, SDL_CONTROLLERAXISMOTION - 1);
    sdl_->FlushEvents(SDL_CONTROLLERSENSORUPDATE + 1, SDL_LASTEVENT);
    reading_ = false;
    if (onRead_) onRead_();
}

bool GamePad::take(int deviceIndex) {
    if (controller_ || !sdl_->IsGameController(deviceIndex)) return false;
    if (devices_ == Devices::VirtualOnly && !sdl_->JoystickIsVirtual(deviceIndex)) return false;
    SDL_GameController* controller = sdl_->GameControllerOpen(deviceIndex);
    if (!controller) return false;
    controller_ = controller;
    instance_ = sdl_->JoystickInstanceID(sdl_->GameControllerGetJoystick(controller));
    timer_.setInterval(kReadIntervalMs);
    tell(PadEvent::Kind::Attached);
    return true;
}

void GamePad::takeAnyPlugged() {
    const int count = sdl_->NumJoysticks();
    for (int i = 0; i < count && !controller_; ++i) take(i);
}

void GamePad::letGo() {
    sdl_->GameControllerClose(controller_);
    controller_ = nullptr;
    instance_ = -1;
    held_ = {};
    dpad_ = {};
    stick_.reset();
    stickX_ = stickY_ = 0;
    timer_.setInterval(kIdleIntervalMs);
    tell(PadEvent::Kind::Detached);
}

void GamePad::handleButton(int button, bool down) {
    const std::optional<PadInput> input = inputOfButton(button);
    if (!input) return;
    if (isDirection(*input)) {
        bool& dpad = dpad_[directionIndex(*input)];
        if (dpad == down) return;
        dpad = down;
        if (down)
            tell(PadEvent::Kind::Pressed, *input);
        else if (!held(*input))
            tell(PadEvent::Kind::Released, *input);
        return;
    }
    setHeld(*input, down);
}

void GamePad::handleAxis(int axis, int value) {
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        stickX_ = value;
        stickMoved();
        break;
    case SDL_CONTROLLER_AXIS_LEFTY:
        stickY_ = value;
        stickMoved();
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
        const PadInput trigger = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? PadInput::LeftTrigger : PadInput::RightTrigger;
        if (value >= kPushed)
            setHeld(trigger, true);
        else if (value < kLetGo)
            setHeld(trigger, false);
        break;
    }
    default:
        break;
    }
}

void GamePad::stickMoved() {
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

void GamePad::setHeld(PadInput input, bool down) {
    bool& slot = held_[int(input)];
    if (slot == down) return;
    slot = down;
    tell(down ? PadEvent::Kind::Pressed : PadEvent::Kind::Released, input);
}

void GamePad::tell(PadEvent::Kind kind, PadInput input) {
    if (onEvent_) onEvent_(PadEvent{kind, input});
}

}  // namespace folianto
