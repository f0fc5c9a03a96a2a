#include "platform/services/GamePad.h"

#include <cstdio>
#include <cstdlib>

#include "platform/services/SdlPadLibrary.h"

namespace folianto {

namespace {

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
    reading_.told = [this](const PadEvent& event) {
        if (onEvent_) onEvent_(event);
    };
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

bool GamePad::held(PadInput input) const { return reading_.held(input); }

void GamePad::read() {
    // A handler told of an event may let messages run, and this timer with
    // them; the reading under way finishes first.
    if (!sdl_ || reading_now_) return;
    reading_now_ = true;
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
    reading_now_ = false;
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
    reading_.forget();
    timer_.setInterval(kIdleIntervalMs);
    tell(PadEvent::Kind::Detached);
}

void GamePad::handleButton(int button, bool down) {
    if (const std::optional<PadInput> input = inputOfButton(button)) reading_.button(*input, down);
}

void GamePad::handleAxis(int axis, int value) {
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return reading_.axis(PadAxis::LeftX, value);
    case SDL_CONTROLLER_AXIS_LEFTY: return reading_.axis(PadAxis::LeftY, value);
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return reading_.axis(PadAxis::LeftTrigger, value);
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return reading_.axis(PadAxis::RightTrigger, value);
    default: return;
    }
}

void GamePad::tell(PadEvent::Kind kind) {
    if (onEvent_) onEvent_(PadEvent{kind});
}

}  // namespace folianto
