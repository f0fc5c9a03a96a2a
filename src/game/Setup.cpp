#include "game/Setup.h"

#include "game/GameContext.h"
#include "ui_Form1.h"

namespace folianto {

void Setup::run() {}

}  // namespace folianto
