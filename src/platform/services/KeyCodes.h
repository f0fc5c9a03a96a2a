#pragma once
#include <Qt>

namespace folianto {

// The game speaks in the classic desktop key codes (37..40 the arrows, 17
// Ctrl, 85 the letter U); Qt's key numbers are mapped onto them.
namespace key {
inline constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Ctrl = 17, Alt = 18, Escape = 27,
                     Space = 32, Left = 37, Up = 38, Right = 39, Down = 40, U = 85;
}

int classicKeyCode(int qtKey);

// Which of Shift, Alt and Ctrl are held: the modifiers of the event, plus the
// key itself when it is one of them. AltGr (the right Alt of many keyboards,
// reported as a group switch) counts as Alt.
struct ShiftState {
    bool shift = false;
    bool alt = false;
    bool ctrl = false;
};
ShiftState shiftStateOf(int classicKey, Qt::KeyboardModifiers modifiers);

}  // namespace folianto
