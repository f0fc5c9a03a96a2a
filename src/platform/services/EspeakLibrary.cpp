#include "platform/services/EspeakLibrary.h"

#include <dlfcn.h>

#include "platform/services/LoadedSymbol.h"

namespace folianto {

namespace {

const EspeakLibrary* load() {
    void* library = dlopen("libespeak-ng.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static EspeakLibrary espeak;
    const bool complete = bindSymbol(library, espeak.Initialize, "espeak_Initialize") &&
                          bindSymbol(library, espeak.SetSynthCallback, "espeak_SetSynthCallback") &&
                          bindSymbol(library, espeak.SetVoiceByName, "espeak_SetVoiceByName") &&
                          bindSymbol(library, espeak.ListVoices, "espeak_ListVoices") &&
                          bindSymbol(library, espeak.SetParameter, "espeak_SetParameter") &&
                          bindSymbol(library, espeak.Synth, "espeak_Synth") &&
                          bindSymbol(library, espeak.TextToPhonemes, "espeak_TextToPhonemes") &&
                          bindSymbol(library, espeak.SetPhonemeTrace, "espeak_SetPhonemeTrace");
    return complete ? &espeak : nullptr;  // the library stays loaded for the program's life
}

}  // namespace

const EspeakLibrary* espeakLibrary() {
    static const EspeakLibrary* loaded = load();
    return loaded;
}

}  // namespace folianto
