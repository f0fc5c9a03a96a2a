#include "platform/SdlLibrary.h"

#include <dlfcn.h>

namespace folianto {

namespace {

template <class F>
bool bind(void* library, F& function, const char* name) {
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

const SdlLibrary* load() {
    // SDL2_mixer brings SDL itself; dlsym finds SDL's functions through it.
    void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static SdlLibrary sdl;
    const bool complete = bind(library, sdl.SetHint, "SDL_SetHint") && bind(library, sdl.setenv, "SDL_setenv") &&
                          bind(library, sdl.InitSubSystem, "SDL_InitSubSystem") &&
                          bind(library, sdl.QuitSubSystem, "SDL_QuitSubSystem") &&
                          bind(library, sdl.RWFromConstMem, "SDL_RWFromConstMem") &&
                          bind(library, sdl.OpenAudio, "Mix_OpenAudio") &&
                          bind(library, sdl.CloseAudio, "Mix_CloseAudio") &&
                          bind(library, sdl.AllocateChannels, "Mix_AllocateChannels") &&
                          bind(library, sdl.QuerySpec, "Mix_QuerySpec") &&
                          bind(library, sdl.LoadWAV_RW, "Mix_LoadWAV_RW") &&
                          bind(library, sdl.QuickLoad_RAW, "Mix_QuickLoad_RAW") &&
                          bind(library, sdl.FreeChunk, "Mix_FreeChunk") &&
                          bind(library, sdl.PlayChannelTimed, "Mix_PlayChannelTimed") &&
                          bind(library, sdl.HaltChannel, "Mix_HaltChannel") && bind(library, sdl.Playing, "Mix_Playing");
    return complete ? &sdl : nullptr;  // the library stays loaded for the program's life
}

}  // namespace

const SdlLibrary* sdlLibrary() {
    static const SdlLibrary* loaded = load();
    return loaded;
}

}  // namespace folianto
