#include "app/Title.h"

#include "game/GameContext.h"
#include "ui_Form1.h"

namespace folianto {

void Title::loaderTick() {}
void Title::animationTick() {}
void Title::signTick() {}

}  // namespace folianto
