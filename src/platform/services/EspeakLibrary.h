#pragma once
#include <espeak-ng/speak_lib.h>

namespace folianto {

// espeak-ng's library, loaded when the game first reads a line aloud: a
// game that never does needs neither it nor its voices.
struct EspeakLibrary {
    decltype(&espeak_Initialize) Initialize;
    decltype(&espeak_SetSynthCallback) SetSynthCallback;
    decltype(&espeak_SetVoiceByName) SetVoiceByName;
    decltype(&espeak_ListVoices) ListVoices;
    decltype(&espeak_SetParameter) SetParameter;
    decltype(&espeak_Synth) Synth;
    decltype(&espeak_TextToPhonemes) TextToPhonemes;
    decltype(&espeak_SetPhonemeTrace) SetPhonemeTrace;
};

// The loaded library, or nullptr when espeak-ng is not installed or lacks a
// function. Loaded once; later calls return the same.
const EspeakLibrary* espeakLibrary();

}  // namespace folianto
