#pragma once
#include "platform/SpriteList.h"

namespace folianto {

// The four sprite lists compiled into the game:
//   ImageList1  34 x 34: 4 the bookworm, 6 the chip, 8 the screwdriver (and unused others)
//   ImageList2 130 x 100: 0 a shelf, 1 the red outline marking a shelf on a map
//   ImageList3 100 x 100: 0 a search computer with its screen lit, 1 dark
//   ImageList4  68 x 68: 0 the rat, 1..4 the hero facing down, left, right, up
struct SpriteLists {
    SpriteList ImageList1;
    SpriteList ImageList2;
    SpriteList ImageList3;
    SpriteList ImageList4;

    // Decodes the four strips compiled into the program.
    static SpriteLists load();
};

}  // namespace folianto
