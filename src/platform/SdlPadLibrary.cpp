#include "platform/SdlPadLibrary.h"

#include <dlfcn.h>

namespace folianto {

namespace {

template <class F>
bool bind(void* library, F& function, const char* name) {
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

const SdlPadLibrary* load() {
    // The same library SDL2_mixer brings for the sound: loaded once, whoever
    // asks first.
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static SdlPadLibrary sdl;
    const bool complete =
        bind(library, sdl.SetHint, "SDL_SetHint") && bind(library, sdl.GetError, "SDL_GetError") &&
        bind(library, sdl.InitSubSystem, "SDL_InitSubSystem") &&
        bind(library, sdl.QuitSubSystem, "SDL_QuitSubSystem") && bind(library, sdl.WasInit, "SDL_WasInit") && bind(library, sdl.PumpEvents, "SDL_PumpEvents") &&
        bind(library, sdl.PeepEvents, "SDL_PeepEvents") && bind(library, sdl.FlushEvents, "SDL_FlushEvents") &&
        bind(library, sdl.NumJoysticks, "SDL_NumJoysticks") &&
        bind(library, sdl.IsGameController, "SDL_IsGameController") &&
        bind(library, sdl.JoystickIsVirtual, "SDL_JoystickIsVirtual") &&
        bind(library, sdl.GameControllerOpen, "SDL_GameControllerOpen") &&
        bind(library, sdl.GameControllerClose, "SDL_GameControllerClose") &&
        bind(library, sdl.GameControllerGetJoystick, "SDL_GameControllerGetJoystick") &&
        bind(library, sdl.JoystickInstanceID, "SDL_JoystickInstanceID");
    if (!complete) return nullptr;  // the library stays loaded for the program's life
    // Only needed for a virtual pad; SDL before 2.24 lacks the first.
    bind(library, sdl.JoystickAttachVirtualEx, "SDL_JoystickAttachVirtualEx");
    bind(library, sdl.JoystickDetachVirtual, "SDL_JoystickDetachVirtual");
    bind(library, sdl.JoystickOpen, "SDL_JoystickOpen");
    bind(library, sdl.JoystickClose, "SDL_JoystickClose");
    bind(library, sdl.JoystickSetVirtualButton, "SDL_JoystickSetVirtualButton");
    bind(library, sdl.JoystickSetVirtualAxis, "SDL_JoystickSetVirtualAxis");
    return &sdl;
}

}  // namespace

const SdlPadLibrary* sdlPadLibrary() {
    static const SdlPadLibrary* loaded = load();
    return loaded;
}

}  // namespace folianto
