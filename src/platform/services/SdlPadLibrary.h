#pragma once
#include <SDL.h>

namespace folianto {

// The part of SDL that reads game pads, loaded at run time as the sound's
// SDL is: the same library, so sound and pads share one SDL. The functions
// that make a virtual pad (for tests and for measuring the game with a pad
// attached) are nullptr where SDL is too old for them.
struct SdlPadLibrary {
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_GetError) GetError;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_WasInit) WasInit;
    decltype(&SDL_PumpEvents) PumpEvents;
    decltype(&SDL_PeepEvents) PeepEvents;
    decltype(&SDL_FlushEvents) FlushEvents;
    decltype(&SDL_NumJoysticks) NumJoysticks;
    decltype(&SDL_IsGameController) IsGameController;
    decltype(&SDL_JoystickIsVirtual) JoystickIsVirtual;
    decltype(&SDL_GameControllerOpen) GameControllerOpen;
    decltype(&SDL_GameControllerClose) GameControllerClose;
    decltype(&SDL_GameControllerGetJoystick) GameControllerGetJoystick;
    decltype(&SDL_JoystickInstanceID) JoystickInstanceID;

    decltype(&SDL_JoystickAttachVirtualEx) JoystickAttachVirtualEx;
    decltype(&SDL_JoystickDetachVirtual) JoystickDetachVirtual;
    decltype(&SDL_JoystickOpen) JoystickOpen;
    decltype(&SDL_JoystickClose) JoystickClose;
    decltype(&SDL_JoystickSetVirtualButton) JoystickSetVirtualButton;
    decltype(&SDL_JoystickSetVirtualAxis) JoystickSetVirtualAxis;
};

// The loaded library, or nullptr when SDL is not installed or lacks one of
// the functions that read pads. Loaded once; later calls return the same.
const SdlPadLibrary* sdlPadLibrary();

}  // namespace folianto
