#include "game/Leaving.h"

#include "game/GameContext.h"
#include "ui_Form1.h"

namespace folianto {

void Leaving::leave() {}

}  // namespace folianto
