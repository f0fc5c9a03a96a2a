#include "platform/standins/VirtualPad.h"

#include <QtGlobal>

#include "platform/services/SdlPadLibrary.h"

namespace folianto {

namespace {

int buttonOf(PadInput input) {
    switch (input) {
    case PadInput::South: return SDL_CONTROLLER_BUTTON_A;
    case PadInput::East: return SDL_CONTROLLER_BUTTON_B;
    case PadInput::West: return SDL_CONTROLLER_BUTTON_X;
    case PadInput::North: return SDL_CONTROLLER_BUTTON_Y;
    case PadInput::Back: return SDL_CONTROLLER_BUTTON_BACK;
    case PadInput::Guide: return SDL_CONTROLLER_BUTTON_GUIDE;
    case PadInput::Start: return SDL_CONTROLLER_BUTTON_START;
    case PadInput::LeftStick: return SDL_CONTROLLER_BUTTON_LEFTSTICK;
    case PadInput::RightStick: return SDL_CONTROLLER_BUTTON_RIGHTSTICK;
    case PadInput::LeftShoulder: return SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
    case PadInput::RightShoulder: return SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
    case PadInput::Up: return SDL_CONTROLLER_BUTTON_DPAD_UP;
    case PadInput::Down: return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
    case PadInput::Left: return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    case PadInput::Right: return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    default: return -1;
    }
}

}  // namespace

VirtualPad::VirtualPad() {
    sdl_ = sdlPadLibrary();
    if (!sdl_) {
        whyNot_ = "SDL cannot be loaded";
        return;
    }
    if (!sdl_->JoystickAttachVirtualEx || !sdl_->JoystickDetachVirtual || !sdl_->JoystickOpen ||
        !sdl_->JoystickClose || !sdl_->JoystickSetVirtualButton || !sdl_->JoystickSetVirtualAxis) {
        whyNot_ = "this SDL makes no virtual pads";
        return;
    }
    sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Its own hold on SDL's joysticks: the pad stays plugged in while the
    // game starts and stops reading pads.
    if (sdl_->InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        whyNot_ = "SDL's joysticks cannot start";
        return;
    }
    initialised_ = true;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Folianto virtual pad";
    device_ = sdl_->JoystickAttachVirtualEx(&desc);
    if (device_ < 0) {
        whyNot_ = "SDL cannot attach a virtual pad";
        return;
    }
    joystick_ = sdl_->JoystickOpen(device_);
    if (!joystick_) whyNot_ = "SDL cannot open the virtual pad";
    // Triggers rest at their low end.
    trigger(PadInput::LeftTrigger, 0);
    trigger(PadInput::RightTrigger, 0);
}

VirtualPad::~VirtualPad() {
    if (joystick_) sdl_->JoystickClose(joystick_);
    if (device_ >= 0) sdl_->JoystickDetachVirtual(device_);
    if (initialised_) sdl_->QuitSubSystem(SDL_INIT_JOYSTICK);
}

void VirtualPad::press(PadInput input) {
    set(input, true);
}

void VirtualPad::release(PadInput input) {
    set(input, false);
}

void VirtualPad::set(PadInput input, bool down) {
    if (!joystick_) return;
    if (input == PadInput::LeftTrigger || input == PadInput::RightTrigger) {
        trigger(input, down ? SDL_JOYSTICK_AXIS_MAX : 0);
        return;
    }
    const int button = buttonOf(input);
    if (button >= 0) sdl_->JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
}

void VirtualPad::stick(int x, int y) {
    if (!joystick_) return;
    sdl_->JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, Sint16(x));
    sdl_->JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, Sint16(y));
}

void VirtualPad::trigger(PadInput which, int value) {
    if (!joystick_) return;
    const int axis = which == PadInput::LeftTrigger ? SDL_CONTROLLER_AXIS_TRIGGERLEFT : SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    // A trigger's raw axis spans the whole range, at rest at its low end;
    // SDL halves it into 0 to 32767.
    const int raw = qBound(SDL_JOYSTICK_AXIS_MIN, value * 2 - 32768, SDL_JOYSTICK_AXIS_MAX);
    sdl_->JoystickSetVirtualAxis(joystick_, axis, Sint16(raw));
}

}  // namespace folianto
