#include "platform/services/SdlLibrary.h"

#include <dlfcn.h>

#include "platform/services/LoadedSymbol.h"

namespace folianto {

namespace {

const SdlLibrary* load() {
    // SDL2_mixer brings SDL itself; dlsym finds SDL's functions through it.
    void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static SdlLibrary sdl;
    const bool complete = bindSymbol(library, sdl.SetHint, "SDL_SetHint") && bindSymbol(library, sdl.setenv, "SDL_setenv") &&
                          bindSymbol(library, sdl.InitSubSystem, "SDL_InitSubSystem") &&
                          bindSymbol(library, sdl.QuitSubSystem, "SDL_QuitSubSystem") &&
                          bindSymbol(library, sdl.RWFromConstMem, "SDL_RWFromConstMem") &&
                          bindSymbol(library, sdl.OpenAudio, "Mix_OpenAudio") &&
                          bindSymbol(library, sdl.CloseAudio, "Mix_CloseAudio") &&
                          bindSymbol(library, sdl.AllocateChannels, "Mix_AllocateChannels") &&
                          bindSymbol(library, sdl.QuerySpec, "Mix_QuerySpec") &&
                          bindSymbol(library, sdl.LoadWAV_RW, "Mix_LoadWAV_RW") &&
                          bindSymbol(library, sdl.QuickLoad_RAW, "Mix_QuickLoad_RAW") &&
                          bindSymbol(library, sdl.FreeChunk, "Mix_FreeChunk") &&
                          bindSymbol(library, sdl.PlayChannelTimed, "Mix_PlayChannelTimed") &&
                          bindSymbol(library, sdl.HaltChannel, "Mix_HaltChannel") && bindSymbol(library, sdl.Playing, "Mix_Playing") &&
                          bindSymbol(library, sdl.Volume, "Mix_Volume");
    return complete ? &sdl : nullptr;  // the library stays loaded for the program's life
}

}  // namespace

const SdlLibrary* sdlLibrary() {
    static const SdlLibrary* loaded = load();
    return loaded;
}

}  // namespace folianto
