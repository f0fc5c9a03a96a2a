#include "render/ScreenRefresh.h"

#include "game/GameContext.h"
#include "ui_Form1.h"

namespace folianto {

void ScreenRefresh::tick() {}

}  // namespace folianto
