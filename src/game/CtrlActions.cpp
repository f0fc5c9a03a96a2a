#include "game/CtrlActions.h"

#include "game/GameContext.h"
#include "ui_Form1.h"

namespace folianto {

bool CtrlActions::run() {
    (void)ctx_;
    return false;
}

}  // namespace folianto
