#include "platform/services/KeyCodes.h"

namespace folianto {

int classicKeyCode(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Left: return key::Left;
        case Qt::Key_Up: return key::Up;
        case Qt::Key_Right: return key::Right;
        case Qt::Key_Down: return key::Down;
        case Qt::Key_Control: return key::Ctrl;
        case Qt::Key_Shift: return key::Shift;
        case Qt::Key_Alt:
        case Qt::Key_AltGr: return key::Alt;
        case Qt::Key_Space: return key::Space;
        case Qt::Key_Return:
        case Qt::Key_Enter: return key::Return;
        case Qt::Key_Escape: return key::Escape;
        case Qt::Key_Backspace: return key::Back;
        case Qt::Key_Tab: return key::Tab;
        default: break;
    }
    // Letters and digits share their codes.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
    return 0;
}

ShiftState shiftStateOf(int classicKey, Qt::KeyboardModifiers modifiers) {
    ShiftState s;
    s.shift = modifiers.testFlag(Qt::ShiftModifier) || classicKey == key::Shift;
    s.alt = modifiers.testFlag(Qt::AltModifier) || modifiers.testFlag(Qt::GroupSwitchModifier) ||
            classicKey == key::Alt;
    s.ctrl = modifiers.testFlag(Qt::ControlModifier) || classicKey == key::Ctrl;
    return s;
}

}  // namespace folianto
