#pragma once
#include <SDL.h>
#include <SDL_mixer.h>

namespace folianto {

// SDL and SDL2_mixer, loaded when the game first needs sound rather than at
// program start: with the decoders they bring (about 45 libraries on Debian)
// they would add tens of milliseconds before the game window can show.
struct SdlLibrary {
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_setenv) setenv;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_RWFromConstMem) RWFromConstMem;
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_QuerySpec) QuerySpec;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_Volume) Volume;
};

// The loaded library, or nullptr when SDL2_mixer is not installed or lacks a
// function. Loaded once; later calls return the same.
const SdlLibrary* sdlLibrary();

}  // namespace folianto
