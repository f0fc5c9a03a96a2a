#pragma once
#include <SDL.h>

#include "platform/services/GamePad.h"

namespace folianto {

struct SdlPadLibrary;

// A game pad that exists only inside SDL: plugged in when made, pulled out
// when destroyed. SDL gives it the common pad layout, and GamePad reads it
// exactly as it reads a real one, through SDL's events. What is pressed
// here reaches the game at its next reading of the pad. For the tests, and
// for measuring what the game costs with a pad attached.
class VirtualPad {
public:
    VirtualPad();
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // False when SDL is missing or cannot make a virtual pad; then nothing
    // here does anything.
    bool plugged() const { return joystick_ != nullptr; }
    // Why not, when not.
    const char* whyNot() const { return whyNot_; }

    // A button, a D-pad direction or a trigger (pulled all the way).
    void press(PadInput input);
    void release(PadInput input);
    // The left stick, each axis from -32768 to 32767 (y grows downwards).
    void stick(int x, int y);
    // A trigger pulled this far, 0 to 32767.
    void trigger(PadInput trigger, int value);

private:
    void set(PadInput input, bool down);

    const SdlPadLibrary* sdl_ = nullptr;
    bool initialised_ = false;
    int device_ = -1;
    SDL_Joystick* joystick_ = nullptr;
    const char* whyNot_ = "";
};

}  // namespace folianto
