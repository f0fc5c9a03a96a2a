#include "game/Overview.h"

#include "game/GameContext.h"
#include "ui_Form1.h"

namespace folianto {

void Overview::toggle() {}
void Overview::tick() {}

}  // namespace folianto
