#include "game/Hero.h"

#include "game/GameContext.h"
#include "ui_Form1.h"

namespace folianto {

void Hero::keyDown(int, ShiftState) {}
void Hero::tick() {}

}  // namespace folianto
