#include "platform/services/SdlPadLibrary.h"

#include <dlfcn.h>

#include "platform/services/LoadedSymbol.h"

namespace folianto {

namespace {

const SdlPadLibrary* load() {
    // The same library SDL2_mixer brings for the sound: loaded once, whoever
    // asks first.
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static SdlPadLibrary sdl;
    const bool complete =
        bindSymbol(library, sdl.SetHint, "SDL_SetHint") && bindSymbol(library, sdl.GetError, "SDL_GetError") &&
        bindSymbol(library, sdl.InitSubSystem, "SDL_InitSubSystem") &&
        bindSymbol(library, sdl.QuitSubSystem, "SDL_QuitSubSystem") && bindSymbol(library, sdl.WasInit, "SDL_WasInit") && bindSymbol(library, sdl.PumpEvents, "SDL_PumpEvents") &&
        bindSymbol(library, sdl.PeepEvents, "SDL_PeepEvents") && bindSymbol(library, sdl.FlushEvents, "SDL_FlushEvents") &&
        bindSymbol(library, sdl.NumJoysticks, "SDL_NumJoysticks") &&
        bindSymbol(library, sdl.IsGameController, "SDL_IsGameController") &&
        bindSymbol(library, sdl.JoystickIsVirtual, "SDL_JoystickIsVirtual") &&
        bindSymbol(library, sdl.GameControllerOpen, "SDL_GameControllerOpen") &&
        bindSymbol(library, sdl.GameControllerClose, "SDL_GameControllerClose") &&
        bindSymbol(library, sdl.GameControllerGetJoystick, "SDL_GameControllerGetJoystick") &&
        bindSymbol(library, sdl.JoystickInstanceID, "SDL_JoystickInstanceID");
    if (!complete) return nullptr;  // the library stays loaded for the program's life
    // Only needed for a virtual pad; SDL before 2.24 lacks the first.
    bindSymbol(library, sdl.JoystickAttachVirtualEx, "SDL_JoystickAttachVirtualEx");
    bindSymbol(library, sdl.JoystickDetachVirtual, "SDL_JoystickDetachVirtual");
    bindSymbol(library, sdl.JoystickOpen, "SDL_JoystickOpen");
    bindSymbol(library, sdl.JoystickClose, "SDL_JoystickClose");
    bindSymbol(library, sdl.JoystickSetVirtualButton, "SDL_JoystickSetVirtualButton");
    bindSymbol(library, sdl.JoystickSetVirtualAxis, "SDL_JoystickSetVirtualAxis");
    return &sdl;
}

}  // namespace

const SdlPadLibrary* sdlPadLibrary() {
    static const SdlPadLibrary* loaded = load();
    return loaded;
}

}  // namespace folianto
